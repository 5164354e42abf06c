// Definitions of the process-wide variables declared in state.h. Their start values live in one
// place, reset_game_state below, which start-up and every test run first: a value written here
// as well could differ from it unseen, as the tests would never meet it.
#include "core/state.h"

int game_phase;
int current_player;
int player_scores[3];
int round_number;
int round_results[13];
// Copied into labels by reset_game_state, so labels changed at run time return to these texts on
// the next reset.
static const char* const label_texts[6] = {"gr.A", "gr.B", "gr.C", "INFO", "OPIS GRY", "WYJSCIE"};
std::string labels[6];
// Set to 122 on reset; turn_seconds scales it by 0.16 and the turn time factor into 20, 29 or 39
// seconds.
int turn_time_limit;
TurnContext turn_context;

std::string words[9000];
int word_count;
int puzzle_count;
std::string puzzle_fields[6];
int used_puzzles[13];
std::vector<std::string> puzzle_keys;
std::vector<std::string> photo_files;
std::vector<int> skipped_puzzles;
int bank;
int bank_in_file;

int board_origin_x;
int board_origin_y;
int tile_x[35];
int tile_y[35];
int board_letters[35];
int tile_values[35];
int tile_revealed[35];
std::string letter_pool;
std::string final_words[7];

int typed_letters[24];
ALLEGRO_EVENT key_event;
int misses_in_row;
int password_bonus;
std::string final_entries[7];
int final_solved[7];

ALLEGRO_KEYBOARD_STATE keyboard_state;
ALLEGRO_MOUSE_STATE mouse_state;
int mouse_x, mouse_y, mouse_buttons, clicked_button;

ALLEGRO_DISPLAY* display;
ALLEGRO_BITMAP* sprite_sheet;
ALLEGRO_BITMAP* figure_sheet;
ALLEGRO_BITMAP* letter_sheet;
ALLEGRO_BITMAP* background;
ALLEGRO_BITMAP* picture;
ALLEGRO_BITMAP* scene_buffer;
ALLEGRO_BITMAP* spin_sprite;
ALLEGRO_FONT* font_bold_28;
ALLEGRO_FONT* font_bold_20;
ALLEGRO_FONT* font_regular_40;
ALLEGRO_SAMPLE* samples[sound_count];
bool sound_on;
bool full_screen_now;

// The same names that apply gives to player slots left empty by the players line.
static const char* const default_names[3] = {"gr.A", "gr.B", "gr.C"};
std::string player_names[3];
int player_count;
int turn_time_setting;
bool sound_setting;
bool fullscreen_setting;
int window_width, window_height;
// Set by take_game_settings from player_count and turn_time_setting, which load_settings and
// save_settings work on, so the game being played has values of its own.
int players_in_game;
int turn_time_in_game;

// volatile sig_atomic_t is the type a signal handler may write to; reset clears it.
volatile std::sig_atomic_t quit_requested;
bool game_paused;
double paused_seconds;

std::string data_option;
bool start_full_screen;

// Takes the pointer by reference and nulls it, so a second reset never destroys the same bitmap
// twice.
static void release_bitmap(ALLEGRO_BITMAP*& b) {
    if (b) al_destroy_bitmap(b);
    b = nullptr;
}

static void release_font(ALLEGRO_FONT*& f) {
    if (f) al_destroy_font(f);
    f = nullptr;
}

void reset_game_state() {
    game_phase = phase_rounds;
    current_player = 0;
    for (int& s : player_scores) s = 0;
    round_number = 0;
    for (int& r : round_results) r = 0;
    for (int i = 0; i < 6; i++) labels[i] = label_texts[i];
    turn_time_limit = 122;
    turn_context = TurnContext();

    for (std::string& w : words) w.clear();
    word_count = 0;
    puzzle_count = 0;
    for (std::string& f : puzzle_fields) f.clear();
    for (int& u : used_puzzles) u = 0;
    puzzle_keys.clear();
    photo_files.clear();
    skipped_puzzles.clear();
    bank = 0;
    bank_in_file = 0;

    board_origin_x = 260;
    board_origin_y = 70;
    // The chained assignment zeroes all five per-tile arrays for each of the 35 tiles.
    for (int i = 0; i < 35; i++) tile_x[i] = tile_y[i] = board_letters[i] = tile_values[i] = tile_revealed[i] = 0;
    letter_pool.clear();
    for (std::string& w : final_words) w.clear();

    for (int& l : typed_letters) l = 0;
    key_event = ALLEGRO_EVENT();
    misses_in_row = 0;
    password_bonus = 0;
    for (std::string& e : final_entries) e.clear();
    for (int& s : final_solved) s = 0;

    keyboard_state = ALLEGRO_KEYBOARD_STATE();
    mouse_state = ALLEGRO_MOUSE_STATE();
    mouse_x = mouse_y = mouse_buttons = clicked_button = 0;

    // Sounds first: a sample still playing must be stopped before it goes, and the mixer with it.
    if (sound_on) al_stop_samples();
    // Each sample is destroyed after al_stop_samples and then nulled, so the loop does nothing
    // when no sample was loaded.
    for (ALLEGRO_SAMPLE*& s : samples) {
        if (s) al_destroy_sample(s);
        s = nullptr;
    }
    if (sound_on) al_uninstall_audio();  // the next start-up brings it up again
    sound_on = false;
    full_screen_now = false;
    // A braced list of the pointers' addresses lets one loop release every bitmap and null each
    // pointer.
    for (ALLEGRO_BITMAP** b : {&sprite_sheet, &figure_sheet, &letter_sheet, &background, &picture, &scene_buffer,
                               &spin_sprite})
        release_bitmap(*b);
    release_font(font_bold_28);
    release_font(font_bold_20);
    release_font(font_regular_40);
    display = nullptr;

    // These start values are the ones load_settings keeps for a missing file or a wrong line, and
    // the ones save_settings writes if nothing changes them.
    for (int i = 0; i < 3; i++) player_names[i] = default_names[i];
    player_count = 3;
    turn_time_setting = turn_time_normal;
    sound_setting = true;
    fullscreen_setting = false;
    window_width = 1024;
    window_height = 768;
    players_in_game = 3;
    turn_time_in_game = turn_time_normal;

    quit_requested = 0;
    game_paused = false;
    paused_seconds = 0;
    data_option.clear();
    start_full_screen = false;
}
