// Shared set-up for the turn tests: a booted game over fixture words, boards laid by hand,
// typing scripted key by key, and one turn run on the main loop's record.
#pragma once

#include "core/seam.h"
#include "core/state.h"
#include "harness/sim.h"
#include "turn/turn.h"

#include <gtest/gtest.h>

#include <cctype>

#include <string>
#include <vector>

inline const std::vector<std::string>& turn_words() {
    static const std::vector<std::string> words = {"kotek", "domek", "worek", "mleko", "lampa", "rybak",
                                                   "żabka", "krew",  "kość",  "figa",  "łódka", "abcdefghijklm"};
    return words;
}

inline void boot_with_words(const std::vector<std::string>& words = turn_words(), bool real_screen = false) {
    make_sandbox({words, 13});
    if (real_screen) sim_start(1024, 768);
    else sim_start();
    sim_set_deadline(600);
    boot_game();
    turn_context = TurnContext();
    puzzle_fields[3] = "HASLO A";
    puzzle_fields[4] = fixture_answer(0, 4);  // "haslo a"
    puzzle_fields[5] = fixture_answer(0, 5);  // "drugie a"
}

// Letter codes from the board's one-byte-a-letter form: a-z, then A-I for ą ć ę ł ń ó ś ź ż.
inline int code_of(char pool_letter) {
    return pool_letter >= 'a' && pool_letter <= 'z' ? pool_letter - 'a' : pool_letter - 'A' + 26;
}

// Lays 35 tiles, column by column; '.' leaves a tile empty. tile_values mirrors the letters, as after a deal.
inline void lay_board(const std::string& pool) {
    for (int i = 0; i < 35; i++) {
        board_letters[i] = i < (int)pool.size() && pool[i] != '.' ? code_of(pool[i]) : tile_empty;
        tile_values[i] = board_letters[i];
        tile_revealed[i] = 0;
    }
}

// A turn of the rounds as it stands when run_turn hands it back to the main loop.
inline void end_turn_as(int mode, int letters, int missing_letter, int clock, int misses, const std::string& text) {
    TurnContext& t = turn_context;
    t.round_running = 1;
    t.entry_mode = mode;
    t.letter_count = t.typed_count = letters;
    t.missing_letter = missing_letter;
    t.cursor = missing_letter ? 0 : no_cursor;
    t.turn_clock = clock;
    t.typed_text = text;
    misses_in_row = misses;
}

inline int empty_tiles() {
    int n = 0;
    for (int i = 0; i < 35; i++) n += board_letters[i] == tile_empty;
    return n;
}

// Types UTF-8 text, one character every gap seconds, each key held briefly; returns the time after.
inline double type_keys(double at, const std::string& utf8, double gap = 0.35) {
    static const std::string polish = "ąćęłńóśźż", bases = "acelnoszz";
    for (size_t i = 0; i < utf8.size();) {
        unsigned char b = utf8[i];
        int ch, len = 1;
        if (b < 0x80) ch = b;
        else if ((b & 0xE0) == 0xC0) ch = ((b & 0x1F) << 6) | (utf8[i + 1] & 0x3F), len = 2;
        else ch = ((b & 0x0F) << 12) | ((utf8[i + 1] & 0x3F) << 6) | (utf8[i + 2] & 0x3F), len = 3;
        int key = ALLEGRO_KEY_UNKNOWN;
        char low = (char)(ch < 128 ? std::tolower(ch) : 0);
        if (low >= 'a' && low <= 'z') key = ALLEGRO_KEY_A + (low - 'a');
        else if (ch >= '0' && ch <= '9') key = ALLEGRO_KEY_0 + (ch - '0');
        else if (ch == ' ') key = ALLEGRO_KEY_SPACE;
        else if (size_t p = polish.find(utf8.substr(i, len)); len == 2 && p != std::string::npos)
            key = ALLEGRO_KEY_A + (bases[p / 2] - 'a');
        sim_key(at, key, ch, 0.05);
        at += gap;
        i += len;
    }
    return at;
}

inline double press_enter(double at) {
    sim_key(at, ALLEGRO_KEY_ENTER, 13, 0.05);
    return at + 0.35;
}

// Polls first, as the main loop does before it hands over the turn. Each turn here stands for a
// game of its own: the quit that ended the one before is forgotten.
inline void play_one_turn() {
    TurnContext& t = turn_context;
    quit_requested = 0;
    seam_poll_keyboard(&keyboard_state);
    run_turn(t.letter_count, t.typed_count, t.entry_mode, t.missing_letter, t.turn_clock, t.cursor, t.round_clock,
             t.typed_text);
}

// Pixels of exactly this colour in a part of the screen (a 1024 x 768 one).
inline int count_colour(int x0, int y0, int x1, int y1, int r, int g, int b) {
    ALLEGRO_BITMAP* screen = sim_screen();
    al_lock_bitmap(screen, ALLEGRO_PIXEL_FORMAT_ANY, ALLEGRO_LOCK_READONLY);
    int n = 0;
    for (int y = y0; y < y1; y++)
        for (int x = x0; x < x1; x++) {
            unsigned char pr, pg, pb;
            al_unmap_rgb(al_get_pixel(screen, x, y), &pr, &pg, &pb);
            n += pr == r && pg == g && pb == b;
        }
    al_unlock_bitmap(screen);
    return n;
}

// Ends the turn from outside, as players leaving the game do: Escape, then T on the pause screen.
inline void escape_at(double at) { sim_quit_keys(at); }
