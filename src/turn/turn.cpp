// The turn engine: the start of a turn, the order of each frame's steps, the clock ticks,
// the key repeat, and every way back to the main loop.
#include "turn/turn.h"

#include "board/scene.h"
#include "core/media.h"
#include "core/paths.h"
#include "core/seam.h"
#include "core/state.h"
#include "turn/password.h"
#include "turn/turn_local.h"
#include "ui/buttons.h"

#include <allegro5/allegro_font.h>

static void start_turn(TurnFields& f, TurnLocal& l) {
    seam_open_key_queue();
    play_sound(sound_key, 1.0f, 1.0f);
    f.typed_text.clear();
    f.letter_count = f.typed_count = f.missing_letter = 0;
    f.entry_mode = mode_word;
    l.tick_reference = seam_now();
    f.turn_clock = 0;
    for (int i = 0; i < 35; i++) l.board_copy[i] = board_letters[i];
    f.cursor = no_cursor;
    l.new_words = std::fopen(new_words_file().c_str(), "a");
    l.second_reference = seam_now();
    if (game_phase == phase_final) play_sound(sound_clock_loop, 0.6f, 1.0f, ALLEGRO_PLAYMODE_LOOP);
    for (int i = 0; i < 35; i++)
        if (board_letters[i] == tile_empty) l.empty_at_start++;
}

// The rounds tick every 0.16 s, the final every 0.75 s; the clock stands still while a word is
// scored or a password is being typed.
static void tick_clock(TurnFields& f, TurnLocal& l) {
    bool final = game_phase == phase_final;
    double tick = final ? 0.75 : 0.16;
    int busy_mode = final ? mode_final_collect : mode_password;
    bool running = f.entry_mode == mode_word || (f.entry_mode == busy_mode && f.typed_text.empty());
    if (seam_now() > l.tick_reference + tick && running) {
        f.turn_clock++;
        l.tick_reference = seam_now();
    }
}

// After a printable key, Backspace or Delete: wait up to about 0.2 s for its release and drop
// what comes meanwhile, so that a held key repeats about every 0.2 s.
static void drain_queue() {
    for (int pauses = 0;; pauses++) {
        seam_next_key_event(&key_event);
        if (key_event.keyboard.unichar == 0 || pauses == 101) return;
        seam_rest(0.002);
    }
}

// One frame of the turn; false when the turn is over.
static bool play_frame(TurnFields& f, TurnLocal& l) {
    if (al_key_down(&keyboard_state, ALLEGRO_KEY_ESCAPE)) return false;
    draw_scene(f.entry_mode, f.turn_clock);
    draw_board();
    if (f.entry_mode == mode_password) draw_password_field();
    if (f.entry_mode == mode_word)
        al_draw_text(font_bold_28, al_map_rgb(20, 20, 120), 530, 484, ALLEGRO_ALIGN_CENTRE, "wpisz słowo");
    if (seam_now() > l.second_reference + 1.0) {
        f.round_clock++;
        l.second_reference = seam_now();
    }
    draw_round_clock(f.round_clock);
    grey_out_buttons();

    seam_poll_keyboard(&keyboard_state);
    seam_next_key_event(&key_event);  // an empty queue leaves the last event to act on again
    handle_character(f, l);
    draw_entry(f, l);

    if (l.empty_at_start > 31) {  // at most three letters left: the round ends without an answer
        misses_in_row = 4;
        return false;
    }
    if (game_phase == phase_final) {
        if (final_word_steps(f, l)) return false;
    } else {
        l.frame_pause = 0.001;
        if (l.character == 13 && (f.entry_mode == mode_word || f.entry_mode == mode_password) && check_word(f, l)) return false;
        if (f.letter_count > 0 && l.all_revealed && f.entry_mode == mode_accepted && f.missing_letter == 0) collect_tile(f, l);
        draw_points_and_uncover(f, l);
        if (f.entry_mode == mode_password && password_step(f, l)) return false;
        if (f.entry_mode == mode_bonus) {
            bonus_count(f);
            return false;
        }
    }
    tick_clock(f, l);
    if (f.turn_clock >= turn_time_limit) {
        time_out(f);
        return false;
    }
    seam_flip();
    seam_rest(l.frame_pause);
    if (l.character > 13 || l.character == 8) drain_queue();
    return true;
}

void run_turn(int& letter_count, int& typed_count, int& entry_mode, int& missing_letter, int& turn_clock,
              int& cursor, int& round_clock, std::string& typed_text) {
    TurnFields f{letter_count, typed_count, entry_mode, missing_letter, turn_clock, cursor, round_clock, typed_text};
    TurnLocal l;
    start_turn(f, l);
    while (play_frame(f, l)) {
    }
    if (l.new_words) std::fclose(l.new_words);
    seam_close_key_queue();
}
