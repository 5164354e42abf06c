// Definitions of the process-wide variables declared in state.h, with their start values.
#include "core/state.h"

int game_phase = phase_rounds;
int current_player = 0;
int player_scores[3] = {0, 0, 0};
int round_number = 0;
int round_results[13] = {};
std::string labels[6] = {"gr.A", "gr.B", "gr.C", "INFO", "OPIS GRY", "WYJSCIE"};
int turn_time_limit = 122;
TurnContext turn_context;

std::string words[9000];
int word_count = 0;
int puzzle_count = 0;
std::string puzzle_fields[6];
int used_puzzles[13] = {};
int bank = 0;

int board_origin_x = 260;
int board_origin_y = 70;
int tile_x[35] = {};
int tile_y[35] = {};
int board_letters[35] = {};
int tile_values[35] = {};
int tile_revealed[35] = {};
std::string letter_pool;
std::string final_words[7];

int typed_letters[24] = {};
ALLEGRO_EVENT key_event = {};
int misses_in_row = 0;
int password_bonus = 0;
std::string final_entries[7];
int final_solved[7] = {};

ALLEGRO_KEYBOARD_STATE keyboard_state = {};
ALLEGRO_MOUSE_STATE mouse_state = {};
int mouse_x = 0, mouse_y = 0, mouse_buttons = 0, clicked_button = 0;

ALLEGRO_DISPLAY* display = nullptr;
ALLEGRO_BITMAP* sprite_sheet = nullptr;
ALLEGRO_BITMAP* figure_sheet = nullptr;
ALLEGRO_BITMAP* letter_sheet = nullptr;
ALLEGRO_BITMAP* background = nullptr;
ALLEGRO_BITMAP* picture = nullptr;
ALLEGRO_BITMAP* scene_buffer = nullptr;
ALLEGRO_BITMAP* spin_sprite = nullptr;
ALLEGRO_FONT* font_bold_28 = nullptr;
ALLEGRO_FONT* font_bold_20 = nullptr;
ALLEGRO_FONT* font_regular_40 = nullptr;
ALLEGRO_SAMPLE* samples[sound_count] = {};
bool sound_on = false;

volatile std::sig_atomic_t quit_requested = 0;
