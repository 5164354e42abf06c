// The frame driver between turns: polls, draws, keeps the round clock, starts rounds and
// turns, dispatches on the phase, shows why the last turn ended and serves the buttons.
#include "shell/main_loop.h"

#include "board/deal.h"
#include "board/round_clock.h"
#include "board/scene.h"
#include "content/puzzles.h"
#include "content/words.h"
#include "core/frame_log.h"
#include "core/media.h"
#include "core/paths.h"
#include "core/pause.h"
#include "core/seam.h"
#include "core/settings.h"
#include "core/state.h"
#include "final/qualify.h"
#include "final/result.h"
#include "shell/display.h"
#include "shell/title.h"
#include "turn/lost_turns.h"
#include "turn/password.h"
#include "turn/turn.h"
#include "ui/buttons.h"
#include "ui/help.h"
#include "ui/settings_screen.h"

#include <allegro5/allegro_font.h>

#include <sys/stat.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

static ALLEGRO_COLOR opening_green;

// After the fourth miss in a row the round's board is emptied tile by tile, frame by frame.
static bool board_emptying(const TurnContext& t) { return misses_in_row > 3 && t.round_running > 0; }

// A file of the content that cannot be read is named as such, not taken for an empty one.
static bool readable(const char* path) {
    FILE* file = std::fopen(path, "rb");
    if (!file) {
        std::fprintf(stderr, "odslona: cannot read %s (%s)\n", path, std::strerror(errno));
        return false;
    }
    std::fclose(file);
    return true;
}

bool check_content() {
    std::string words_path = media_file("bazaH.txt"), path = media_file("data.txt");
    bool words_there = readable(words_path.c_str());
    if (!readable(path.c_str())) return false;
    // A game deals 13 different puzzles and keeps drawing words until it has seven of five letters.
    if (puzzle_count < 13) {
        struct stat st;
        if (stat(path.c_str(), &st) == 0 && st.st_size == 0)
            std::fprintf(stderr, "odslona: %s is empty; a game needs at least 13 puzzles\n", path.c_str());
        else
            std::fprintf(stderr, "odslona: %s holds %d puzzles; a game needs at least 13\n", path.c_str(), puzzle_count);
        return false;
    }
    if (!words_there) return false;
    for (int i = 0; i < word_count; i++)
        if (to_pool_form(words[i]).size() == 5) return true;
    std::fprintf(stderr, "odslona: %s holds no five-letter word to deal\n", words_path.c_str());
    return false;
}

// ---- Frames only when something changed ----
// What the frame between turns shows, apart from what the screens called from here draw:
// a frame that would show the same as the last one is neither drawn nor flipped.
struct ShownState {
    int numbers[16 + 3 + 35 + 13];
    std::string typed_text, top_line;
    bool operator==(const ShownState& o) const {
        return std::memcmp(numbers, o.numbers, sizeof numbers) == 0 && typed_text == o.typed_text &&
               top_line == o.top_line;
    }
};

static ShownState shown_state(const TurnContext& t) {
    ShownState s{{t.entry_mode, t.turn_clock, t.round_clock, t.letter_count, t.typed_count, t.cursor,
                  t.missing_letter, t.round_running, t.game_started, t.clear_index, clicked_button, current_player,
                  game_phase, round_number, misses_in_row, bank},
                 t.typed_text, puzzle_fields[2]};
    std::memcpy(s.numbers + 16, player_scores, sizeof player_scores);
    std::memcpy(s.numbers + 19, board_letters, sizeof board_letters);
    std::memcpy(s.numbers + 54, round_results, sizeof round_results);
    return s;
}

static ShownState last_shown;

// A frame is drawn when what it shows changed, when another screen drew over it, when an action
// may start from it (the build-up draws over this very frame), and while the board empties.
static bool frame_needed(TurnContext& t) {
    ShownState now = shown_state(t);
    bool acting = al_key_down(&keyboard_state, ALLEGRO_KEY_SPACE) || mouse_buttons > 0 ||
                  board_emptying(t);
    bool needed = t.screen_stale || acting || !(now == last_shown) || seam_frame_lost();
    t.screen_stale = false;
    last_shown = now;
    return needed;
}
// ---- end of frames only when something changed ----

static void new_game_reset(TurnContext& t) {
    t.turn_clock = t.letter_count = t.round_running = 0;
    t.entry_mode = mode_word;
    misses_in_row = round_number = current_player = 0;
    game_phase = phase_rounds;
    take_game_settings();  // players and turn time changed during the last game count from now
}

bool main_loop_frame() {
    TurnContext& t = turn_context;
    if (quit_requested) return false;  // the close button, a signal, or T on the pause screen
    double frame_start = seam_now();
    seam_poll_keyboard(&keyboard_state);
    update_mouse();
    bool f11 = al_key_down(&keyboard_state, ALLEGRO_KEY_F11);
    if (f11 && !t.display_switched) {  // once per press: full screen, then a window again, and so on
        switch_display();
        t.screen_stale = true;
        frame_start = seam_now();
    }
    t.display_switched = f11;

    bool show = frame_needed(t);
    if (show) {
        draw_scene(t.entry_mode, t.turn_clock);
        draw_round_clock(t.round_clock);
        draw_board();
    }
    if (show && !t.game_started)
        al_draw_text(font_regular_40, opening_green, 540, 250, ALLEGRO_ALIGN_CENTRE, "No to... zaczynamy");
    if (t.round_running == 0) {
        t.round_clock = 0;
        if (show) {
            draw_space_prompt();
            // The keys that work at any moment, and the settings', in one line under the players.
            al_draw_text(font_bold_20, al_map_rgb(133, 166, 166), 512, 742, ALLEGRO_ALIGN_CENTRE,
                         "ESC, PAUSE - pauza     F2 - ustawienia     F8 - dźwięk     F11 - pełny ekran");
        }
        if (al_key_down(&keyboard_state, ALLEGRO_KEY_SPACE)) {
            start_round(&t.round_running);
            t.game_started = 1;
            frame_start = seam_now();
        }
    }
    t.frame_delay = 0.01f;
    if (seam_now() > t.last_tick + 1.0 && t.round_running > 0) {
        t.round_clock++;
        t.last_tick = seam_now();
    }
    // Space starts each turn; the Space that started a round is still down and starts its first turn.
    // No turn starts while the board of a round without an answer is being emptied.
    if (al_key_down(&keyboard_state, ALLEGRO_KEY_SPACE) && !board_emptying(t)) {
        run_turn(t.letter_count, t.typed_count, t.entry_mode, t.missing_letter, t.turn_clock, t.cursor,
                 t.round_clock, t.typed_text);
        t.screen_stale = true;  // the turn drew its own frames
        frame_start = seam_now();
    }

    if (game_phase == phase_final_timeout || game_phase == phase_final_won) show_final_result(t.entry_mode);
    if (game_phase == phase_new_game) {
        new_game_reset(t);
    } else if (game_phase == phase_quit) {
        return false;
    } else {
        if (current_player >= players_in_game) current_player = 0;
        if (t.entry_mode == mode_bonus) t.round_running = 0;
    }

    if (t.letter_count > 0 && show) {
        draw_typed_letters(t.typed_count, t.cursor);
        // Letters left in word entry: an unknown word, however late it came; a time-out says so itself.
        if (t.entry_mode == mode_word && t.turn_clock < turn_time_limit) show_unknown_word();
    }
    if (t.missing_letter > 0 && t.letter_count > 0 && show) show_missing_letter(t.missing_letter);
    if (t.turn_clock >= turn_time_limit && show) show_time_out();
    if (board_emptying(t)) {
        clear_round_step(t.clear_index, t.frame_delay, t.round_running);
        t.letter_count = 0;
    }
    if (t.entry_mode >= mode_password && !is_right_password(t.typed_text) && show)
        show_password_result(t.typed_text);

    int b = clicked_button;
    if (b == 1 && mouse_buttons > 0) {
        show_info_screen(t.entry_mode, t.round_clock, t.turn_clock);
        b = clicked_button;
        t.screen_stale = true;
        frame_start = seam_now();
    }
    if (b == 2 && mouse_buttons > 0) {
        show_rules_screen(t.entry_mode, t.round_clock, t.turn_clock);
        b = clicked_button;
        t.screen_stale = true;
        frame_start = seam_now();
    }
    if (b == 3 && mouse_buttons > 0) {
        pause_game();  // the question first; the loop ends at the top of the next frame on T
        mouse_state.buttons = 0;  // the press that asked is spent: the button must be pressed again
        t.screen_stale = true;
    }

    // F2 opens the settings when it goes down, so that the F2 that closed them opens nothing.
    bool settings_key = al_key_down(&keyboard_state, ALLEGRO_KEY_F2);
    if (settings_key && !t.settings_key_down) {
        show_settings_screen();
        t.screen_stale = true;
        frame_start = seam_now();
    }
    t.settings_key_down = settings_key;

    if (show) seam_flip();
    seam_rest_until(frame_start + t.frame_delay);  // the frame's length counts its own work, not the screens it ran
    return true;
}

bool start_up() {
    init_display_and_media(0);
    // The content is read before the title, so that a broken install says so at once.
    load_content();
    if (!check_content()) return false;
    apply_bench_start();
    seam_on_lost_display(save_on_lost_display);  // from here on the bank in memory is the one to keep
    // For the end-to-end tests only: ODSLONA_TEST_FINAL=1 skips the twelve rounds (as if the
    // twelfth had just dealt its words), so that the first Space deals the final.
    if (std::getenv("ODSLONA_TEST_FINAL")) {
        round_number = 12;
        deal_words();
    }
    show_title();
    turn_context = TurnContext();
    turn_context.last_tick = seam_now();
    take_game_settings();
    pause_offers_settings(show_settings_screen);
    init_tile_geometry();
    opening_green = al_map_rgb(20, 180, 20);
    return true;
}

int run_game() {
    if (!start_up()) return 1;
    while (main_loop_frame()) {
    }
    shut_down();
    return 0;
}
