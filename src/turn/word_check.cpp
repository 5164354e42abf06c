// A submitted word in the rounds: is it known, are its letters on the board, then its letters
// uncovered one by one and its tiles collected for a point each.
#include "board/scene.h"
#include "content/new_words.h"
#include "content/words.h"
#include "core/media.h"
#include "core/seam.h"
#include "core/state.h"
#include "turn/turn_local.h"

#include <allegro5/allegro_font.h>

#include <cstdlib>
#include <string>

// Every letter needs a tile of its own; the first letter without one is remembered for the message.
static bool letters_on_board(TurnFields& f, TurnLocal& l) {
    int hits = 0;
    for (int k = 0; k < f.letter_count; k++) {
        int t = 0;
        while (t < 35 && l.board_copy[t] != typed_letters[k]) t++;
        if (t < 35) {
            l.board_copy[t] = tile_empty;
            hits++;
        } else if (f.missing_letter == 0) {
            f.missing_letter = typed_letters[k] + 1;
            f.cursor = k;
        }
    }
    return hits >= f.letter_count;
}

bool check_word(TurnFields& f, TurnLocal& l) {
    if (f.entry_mode == mode_password) {  // the password step judges it, whatever its length
        f.typed_count = f.letter_count;
        return false;
    }
    // Three letters never count, whatever their bytes; saying so costs nothing.
    if (letters_in(f.typed_text) <= 3) {
        if (f.letter_count > 0) show_note(l, short_word_note);
        return false;
    }
    f.typed_count = f.letter_count;
    if (find_word(f.typed_text) && f.letter_count > 0) f.entry_mode = mode_accepted;
    if (f.entry_mode == mode_word) {
        misses_in_row++;
        note_new_word(l.new_words, f.typed_text);
        play_sound(sound_wrong, 1.0f, 1.0f);
        current_player++;
        return true;
    }
    if (letters_on_board(f, l)) return false;
    misses_in_row++;
    current_player++;
    play_sound(sound_missing_letter, 1.0f, 1.0f);
    return true;
}

void collect_tile(TurnFields& f, TurnLocal& l) {
    // Rings once, at the start of collecting a word without Polish letters.
    if (letters_in(f.typed_text) == f.letter_count) {
        play_sound(sound_collect, 1.0f, 1.0f);
        seam_rest(0.001);
    }
    int t = 0;
    while (t < 35 && !(tile_revealed[t] == 1 && board_letters[t] <= 65)) t++;
    l.frame_pause = 0.1;
    if (t == 35) return;
    tile_revealed[t] = 0;
    board_letters[t] = tile_empty;
    f.letter_count--;
    player_scores[current_player]++;
    if (f.letter_count > 0) return;

    // The word is complete: the same player may now guess the password.
    f.entry_mode = mode_password;
    f.typed_text.clear();
    l.entry_opened = seam_now();
    l.character = 0;  // this frame's key belongs to the word, not to the password
    misses_in_row = 0;
    if (f.turn_clock > 60) f.turn_clock = 60;
    play_sound(sound_clock_loop, 0.4f, 1.0f, ALLEGRO_PLAYMODE_LOOP);
    l.revealed_count = 0;
    l.all_revealed = false;
}

void draw_points_and_uncover(TurnFields& f, TurnLocal& l) {
    if (l.revealed_count > 0)
        al_draw_text(font_bold_28, al_map_rgb(20, 20, 120), 510, 484, ALLEGRO_ALIGN_CENTRE,
                     (" " + std::to_string(l.revealed_count) + " pkt").c_str());
    if (!(f.letter_count > l.revealed_count && f.entry_mode == mode_accepted && !l.all_revealed)) return;

    // A repeated letter lands on another tile: a picked tile leaves the candidates.
    int letter = typed_letters[l.revealed_count];
    int candidate_tiles[35], count = 0;
    for (int t = 0; t < 35; t++)
        if (tile_values[t] == letter) candidate_tiles[count++] = t;
    if (count > 0) {
        int t = candidate_tiles[std::rand() % count];
        tile_revealed[t] = 1;
        tile_values[t] = tile_empty;
    }
    l.revealed_count++;
    if (l.revealed_count >= f.letter_count) l.all_revealed = true;
    play_sound(sound_uncover, 0.7f, 1.0f);
    draw_board();
    l.frame_pause = 0.8;
}
