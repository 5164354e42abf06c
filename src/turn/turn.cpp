// The turn engine: the start of a turn, the order of each frame's steps, the clock ticks,
// the key repeat, and every way back to the main loop.
#include "turn/turn.h"

#include "board/round_clock.h"
#include "board/button_faces.h"
#include "board/scene.h"
#include "content/new_words.h"
#include "core/media.h"
#include "core/redraw.h"
#include "core/seam.h"
#include "core/settings.h"
#include "core/state.h"
#include "turn/password.h"
#include "turn/turn_local.h"

#include <allegro5/allegro_font.h>

#include <algorithm>
#include <cmath>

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
    l.new_words = open_new_words();
    l.second_reference = seam_now();
    l.entry_opened = seam_now();
    if (game_phase == phase_final) play_sound(sound_clock_loop, 0.6f, 1.0f, ALLEGRO_PLAYMODE_LOOP);
    for (int i = 0; i < 35; i++)
        if (board_letters[i] == tile_empty) l.empty_at_start++;
}

// The rounds tick every 0.16 s, the final every 0.75 s, both stretched by the game's turn time:
// whatever counts in ticks (the bar, the messages, the limit) keeps its share of the turn.
static double tick_length() {
    return (game_phase == phase_final ? 0.75 : 0.16) * turn_time_factor(turn_time_in_game);
}

// The clock stands still while a word is scored or a password is being typed.
static void tick_clock(TurnFields& f, TurnLocal& l) {
    bool final = game_phase == phase_final;
    double tick = tick_length();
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

// While a word is uncovered and collected the entry takes no keys: they wait in the queue.
static bool entry_closed(const TurnFields& f) {
    return f.entry_mode == mode_accepted || f.entry_mode == mode_final_uncover || f.entry_mode == mode_final_collect;
}

// ---- Frames on a schedule ----
// A step that shows an animation lasts its pause from the frame's start, however long the
// drawing took. A frame that waits for the player rests until the next thing to show: the
// clock's tick, the round clock's second, the cursor's blink, or a key, whichever comes first.
static void rest_after_frame(TurnFields& f, TurnLocal& l, double frame_start) {
    if (l.frame_pause > 0.001) {
        seam_rest_until(frame_start + l.frame_pause);
        return;
    }
    if (l.character > 13 || l.character == 8) {  // the key's release is awaited next, as it was
        seam_rest(l.frame_pause);
        return;
    }
    const double margin = 0.0005;  // past the moment, so that the frame finds it come
    double now = seam_now();
    double next = l.second_reference + 1.0;
    bool final = game_phase == phase_final;
    int busy_mode = final ? mode_final_collect : mode_password;
    if (f.entry_mode == mode_word || (f.entry_mode == busy_mode && f.typed_text.empty()))
        next = std::min(next, l.tick_reference + tick_length());
    // A blink just before a tick waits for it: one frame shows both.
    double blink = (std::floor(now / cursor_blink) + 1) * cursor_blink;
    if (blink < next - 0.06) next = blink;
    // keys wait in the queue while a word is uncovered: then only the clock ends the rest
    seam_rest_until(std::max(next + margin, frame_start + 0.001), !entry_closed(f));
}

// While the player thinks, a frame woken by the clock changes only the turn clock's bar, the
// round clock with its bonus, the cursor's colour or a lit button. Such a frame is drawn as any
// other, clipped to the parts that changed since the last frame shown; the rest of the screen
// stays as that frame left it. A key taken in it, or anything else, makes the frame a whole one.
struct ShownByClock {
    int turn_clock, round_clock, blink, button;
};
static ShownByClock shown_by_clock;
static bool quiet_allowed = false;  // the last frame was shown whole or clipped, and rested idle

static ShownByClock shown_now(const TurnFields& f, const TurnLocal& l) {
    double now = seam_now();
    return {f.turn_clock, f.round_clock + (now > l.second_reference + 1.0 ? 1 : 0),
            (int)std::floor(now / cursor_blink), clicked_button};
}

// Clips the frame to what the clock changed since the last frame shown; false for nothing, when
// the clip is the one corner pixel that stands for nothing (see clip_to_area).
static bool clip_to_changes(const ShownByClock& now, const TurnFields& f) {
    SceneArea area;
    if (now.turn_clock != shown_by_clock.turn_clock) area_add(area, 30, 550, 190, 20);     // the clock's bar
    if (now.round_clock != shown_by_clock.round_clock) area_add(area, 40, 238, 185, 165);  // the clock, the bonus
    if (now.blink != shown_by_clock.blink) {                                               // the cursor
        float x = f.entry_mode == mode_word ? 268 + 42 * f.letter_count
                                             : 265 + al_get_text_width(font_regular_40, f.typed_text.c_str());
        area_add(area, x - 4, 546, 40, 60);
    }
    if (now.button != shown_by_clock.button) area_add(area, 855, 390, 150, 150);           // the buttons
    clip_to_area(area);
    return !area_empty(area);
}
// ---- end of frames on a schedule ----

// The screen under the entry: the scene, the board, the prompt, the round clock, the dimmed buttons.
static void draw_turn_screen(TurnFields& f, const TurnLocal& l) {
    draw_scene(f.entry_mode, f.turn_clock);
    draw_board();
    if (f.entry_mode == mode_password) draw_password_field();
    if (f.entry_mode == mode_word) draw_word_prompt(l);
    draw_round_clock(f.round_clock);
    grey_out_buttons();
}

// One frame of the turn; false when the turn is over.
static bool play_frame(TurnFields& f, TurnLocal& l) {
    if (quit_requested) return false;
    double frame_start = seam_now();
    ShownByClock shown = shown_now(f, l);
    // A last event with no character, or an Enter already judged, does nothing frame after frame.
    int last = key_event.keyboard.unichar;
    bool quiet = quiet_allowed && (last == 0 || last == 13) && !seam_frame_lost();
    bool present = quiet ? clip_to_changes(shown, f) : true;
    quiet_allowed = false;
    int clock_before = f.turn_clock;
    if (seam_now() > l.second_reference + 1.0) {
        f.round_clock++;
        l.second_reference = seam_now();
    }
    draw_turn_screen(f, l);

    seam_poll_keyboard(&keyboard_state);
    // While a word is uncovered and collected the keys wait in the queue and go to the next entry.
    bool key_taken = false;
    if (!entry_closed(f)) key_taken = seam_next_key_event(&key_event);  // an empty queue leaves the last event to act on again
    if (quiet && key_taken) {  // drawn clipped so far: the key makes it a whole frame
        al_reset_clipping_rectangle();
        draw_turn_screen(f, l);
        quiet = false;
        present = true;
    }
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
    al_reset_clipping_rectangle();
    if (present) {
        seam_flip();
        shown_by_clock = shown;
    }
    if (f.turn_clock != clock_before) seam_rest(0.001);  // the tick came after this frame's drawing: the next one shows it
    else rest_after_frame(f, l, frame_start);
    quiet_allowed = l.frame_pause <= 0.001 && (l.character == 0 || l.character == 13) && !l.whole_next;
    l.whole_next = false;
    if (l.character > 13 || l.character == 8) drain_queue();
    return true;
}

void run_turn(int& letter_count, int& typed_count, int& entry_mode, int& missing_letter, int& turn_clock,
              int& cursor, int& round_clock, std::string& typed_text) {
    TurnFields f{letter_count, typed_count, entry_mode, missing_letter, turn_clock, cursor, round_clock, typed_text};
    TurnLocal l;
    quiet_allowed = false;
    start_turn(f, l);
    while (play_frame(f, l)) {
    }
    al_reset_clipping_rectangle();  // a frame that ended the turn may have been clipped
    if (l.new_words) std::fclose(l.new_words);
    seam_close_key_queue();
}
