// Every process-wide variable of the game, declared in one place and grouped by the
// module that gives it its meaning. There is one thread and no object owns the state:
// each module reads and writes these directly.
#pragma once

#include <allegro5/allegro.h>
#include <allegro5/allegro_audio.h>
#include <allegro5/allegro_font.h>

#include <csignal>
#include <string>
#include <vector>

// ---- Game phases (values are stored as plain integers; 4 and 6 are never used) ----
enum {
    phase_rounds = 0,         // the twelve rounds (also before the first round)
    phase_final = 1,          // the final, or the result screen after it
    phase_final_timeout = 2,  // the final's clock ran out
    phase_new_game = 3,       // T on the result screen; the main loop resets in the same frame
    phase_quit = 5,           // N on the result screen
    phase_final_won = 7,      // all seven column words found in time
};

// ---- Turn engine states, kept in TurnContext::entry_mode (turn/*) ----
enum {
    mode_word = 0,               // typing a word
    mode_accepted = 1,           // the word's letters are uncovered, then its tiles collected
    mode_password = 2,           // typing the picture's password
    mode_bonus = 3,              // the password was right: the bonus count
    mode_final_timeout = 5,      // the final's clock ran out
    mode_final_known_word = 11,  // the final: a typed word matches a column
    mode_final_uncover = 21,     // the final: the matched column's tiles are uncovered
    mode_final_collect = 22,     // the final: the column's bonuses are collected
};

// ---- Sounds: samples[k] is media/samp/sk.ogg (core/media) ----
enum {
    sound_title = 0,           // the title's jingle
    sound_uncover = 1,         // a letter of an accepted word is uncovered
    sound_collect = 2,         // a tile is collected
    sound_missing_letter = 3,  // a letter of the word is not on the board
    sound_password_right = 4,  // the right password
    sound_final_won = 5,       // all seven columns found in time
    sound_timeout = 6,         // the turn clock ran out
    sound_key = 7,             // the key tick
    sound_loss = 8,            // the final's loss tile: points go to the bank
    sound_clock_loop = 9,      // the clock's loop during password entry and the final
    sound_wrong = 10,          // an unknown word or a wrong password
    sound_count = 11,
};

// ---- Sentinels of the board and the typed word ----
enum {
    tile_empty = 99,  // board_letters, tile_values: no letter on this tile
    no_cursor = 99,   // TurnContext::cursor: every typed letter is on the board
};

// ---- Game shell: phase, players, rounds (shell/main_loop) ----
extern int game_phase;
extern int current_player;          // 0..players_in_game-1; the turn engine may leave one more, the main loop wraps it
extern int player_scores[3];
extern int round_number;            // 0 before round 1, 1..12 in the rounds, 13 in the final
extern int round_results[13];       // marks of rounds 1..12: 0 not played, 1 played, 2 password, 3 no answer
extern std::string labels[6];       // "gr.A" "gr.B" "gr.C" "INFO" "OPIS GRY" "WYJSCIE"
extern int turn_time_limit;         // 122 ticks of the turn clock

// The main loop's record of turn variables; run_turn gets the first eight by reference.
struct TurnContext {
    int letter_count = 0;      // letters of the current entry in typed_letters
    int typed_count = 0;       // letters of the last submitted word, shown after the turn
    int entry_mode = mode_word;  // turn engine state, one of the mode_ names above
    int missing_letter = 0;    // 0, or 1 + code of the first letter not on the board
    int turn_clock = 0;        // ticks: 0.16 s in the rounds, 0.75 s in the final
    int cursor = no_cursor;    // position of the first letter not on the board
    int round_clock = 0;       // whole seconds since the round started
    std::string typed_text;    // the typed word or password, UTF-8
    int round_running = 0;     // 1 while a round runs
    // Used only by the main loop and the steps it calls:
    float frame_delay = 0.01f; // rest after each flip
    int clear_index = 0;       // next tile that the round-without-answer step empties
    double last_tick = 0;      // time of the main loop's last round-clock second
    int game_started = 0;      // set by the first Space that starts a round; never cleared
    int display_switched = 0;  // set while F11 is down: a held F11 switches once
    bool screen_stale = true;  // something else drew on the screen: the next frame is drawn whole
    bool settings_key_down = false;  // F2 as of the last poll: the settings open when it goes down
};
extern TurnContext turn_context;

// ---- Content: word database, puzzles, bank (content/words, content/puzzles, content/bank) ----
extern std::string words[9000];     // slot 0 stays empty; words from slot 1
extern int word_count;              // reads made from media/pxx.txt
extern int puzzle_count;            // line reads of media/data.txt
extern std::string puzzle_fields[6];
extern int used_puzzles[13];        // puzzle of each deal of this game, by round_number
extern std::vector<std::string> puzzle_keys;  // by puzzle number: its name in the memory of dealt puzzles
extern std::vector<std::string> photo_files;  // the family's photos, the last puzzle numbers (content/photos)
extern std::vector<int> skipped_puzzles;      // photos that would not load: not dealt again in this run
extern int bank;                    // the amount shown; this copy's change is bank - bank_in_file
extern int bank_in_file;            // what the shared bank file held at this copy's last read or save

// ---- Board: geometry and the dealt board (board/deal) ----
extern int board_origin_x;          // 260
extern int board_origin_y;          // 70
extern int tile_x[35];
extern int tile_y[35];
extern int board_letters[35];       // letter code per tile, or tile_empty
extern int tile_values[35];         // rounds: working copy of the letters; final: bonus, 0 the loss tile
extern int tile_revealed[35];       // 1 while a tile shows its uncovered face
extern std::string letter_pool;     // the seven dealt words, one byte per letter
extern std::string final_words[7];  // the seven dealt words as UTF-8

// ---- Turn play (turn/*) ----
extern int typed_letters[24];       // letter codes of the current entry
extern ALLEGRO_EVENT key_event;     // the last event taken from the turn's queue
extern int misses_in_row;           // rounds: turns lost in a row; final: points to move to the bank
extern int password_bonus;          // 150, 100, 50 or 0, set by the round clock display
extern std::string final_entries[7];
extern int final_solved[7];

// ---- Input (shell/main_loop, ui/buttons) ----
extern ALLEGRO_KEYBOARD_STATE keyboard_state;
extern ALLEGRO_MOUSE_STATE mouse_state;
extern int mouse_x, mouse_y, mouse_buttons, clicked_button;  // as of the previous mouse poll

// ---- Media and display (core/media) ----
extern ALLEGRO_DISPLAY* display;
extern ALLEGRO_BITMAP* sprite_sheet;   // media/elecc.png, magenta made transparent
extern ALLEGRO_BITMAP* figure_sheet;   // media/M L.png
extern ALLEGRO_BITMAP* letter_sheet;   // media/lit.png
extern ALLEGRO_BITMAP* background;     // media/tlo3.png
extern ALLEGRO_BITMAP* picture;        // the current puzzle's picture, 560 x 400
extern ALLEGRO_BITMAP* scene_buffer;   // 1024 x 768 copy of the scene for the penalty
extern ALLEGRO_BITMAP* spin_sprite;    // 66 x 66 coin of the final's ending
extern ALLEGRO_FONT* font_bold_28;
extern ALLEGRO_FONT* font_bold_20;
extern ALLEGRO_FONT* font_regular_40;
extern ALLEGRO_SAMPLE* samples[sound_count];
extern bool sound_on;                  // false on a machine without a sound device: play silently
extern bool full_screen_now;           // the game shows full screen, not in a window

// ---- Settings: the players, the turn's time, sound and window (core/settings) ----
// Read from $XDG_CONFIG_HOME/odslona/settings.ini at start-up, before the command line; written back
// whole by save_settings. The start values are today's game.
enum {
    turn_time_normal = 0,   // 122 ticks of 0.16 s, about 19.5 s a turn
    turn_time_long = 1,     // one and a half times as long
    turn_time_longest = 2,  // twice as long
};
extern std::string player_names[3];  // "gr.A" "gr.B" "gr.C"; only the first player_count are in play
extern int player_count;             // 1..3
extern int turn_time_setting;        // one of the turn_time_ names above
extern bool sound_setting;           // the players want sound (on a machine with a device)
extern bool fullscreen_setting;      // start in full screen
extern int window_width, window_height;  // the window's size, 1024 x 768 to start with
// What the game being played took from the settings when it began (a new game takes them again,
// and so does the opening screen before the first round): turns go round among players_in_game.
extern int players_in_game;          // 1..3
extern int turn_time_in_game;        // one of the turn_time_ names

// ---- Ending from outside (core/seam): the window's close button, SIGTERM, SIGINT, SIGHUP ----
// Set once, never cleared in a run, also by T on the pause screen and by the shut-down: every
// loop checks it and ends, and the normal shut-down saves the bank.
extern volatile std::sig_atomic_t quit_requested;

// ---- The pause (core/pause) ----
extern bool game_paused;            // while the pause screen is up
extern double paused_seconds;       // the time the game stood still so far: the seam's clock leaves it out

// ---- Command line (shell/command_line; core/paths reads data_option) ----
extern std::string data_option;     // --data DIR: the media folder; empty when not given
extern bool start_full_screen;      // --fullscreen: the first display is already full screen

// Gives every variable above its start value, the only place that holds them: start-up calls it
// first (before the settings and the command line), and the tests start each case from it.
// Media that are loaded are released first; the screen belongs to the seam.
void reset_game_state();
