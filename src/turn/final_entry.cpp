// The final as one long turn: a known five-letter word made of one column's letters solves
// that column; its tiles are uncovered, then collected for the values under them.
#include "turn/final_entry.h"

#include "board/button_faces.h"
#include "board/scene.h"
#include "content/bank.h"
#include "content/words.h"
#include "core/frame_log.h"
#include "core/media.h"
#include "core/pace.h"
#include "core/pause.h"
#include "core/redraw.h"
#include "core/seam.h"
#include "core/state.h"
#include "core/sums.h"
#include "turn/turn_local.h"
#include "ui/buttons.h"

#include <allegro5/allegro_font.h>

#include <climits>
#include <string>

static void clear_entry(TurnFields& f, TurnLocal& l) {
    f.entry_mode = mode_word;
    f.letter_count = 0;
    f.typed_text.clear();
    l.final_column = l.final_step = 0;
    l.letter_added = false;
    l.entry_opened = seam_now();
}

// Each letter takes the first unused tile of the column holding it; only a five-letter word can
// fill a column's five tiles.
static int matching_column(TurnFields& f, TurnLocal& l) {
    if (f.letter_count != 5) return -1;
    for (int i = 0; i < 35; i++) l.board_copy[i] = board_letters[i];
    for (int c = 0; c < 7; c++) {
        int found = 0;
        for (int k = 0; k < 5; k++) {
            int r = 0;
            while (r < 5 && l.board_copy[5 * c + r] != typed_letters[k]) r++;
            if (r == 5) break;
            l.board_copy[5 * c + r] = tile_empty;
            l.hit_tiles[k] = 5 * c + r;
            found++;
        }
        if (found == 5) return c;
    }
    return -1;
}

// A refused word stays in the entry under the reason for a moment, so that a typo can be seen
// without sound; keys typed meanwhile wait for the next entry.
static void refuse_word(TurnFields& f, TurnLocal& l, const char* reason, double seconds) {
    play_sound(sound_wrong, 0.5f, 1.0f);
    al_reset_clipping_rectangle();
    al_draw_scaled_bitmap(sprite_sheet, 40, 80, 5, 5, 330, 482, 420, 35, 0);
    al_draw_text(font_bold_28, al_map_rgb(200, 200, 200), 540, 482, ALLEGRO_ALIGN_CENTRE, reason);
    double shown = seam_now();
    seam_flip();
    seam_rest_until(shown + seconds);
    f.typed_text.clear();
    f.letter_count = 0;
    f.entry_mode = mode_word;
    l.entry_opened = seam_now();
    l.whole_next = true;
}

static void check_final_word(TurnFields& f, TurnLocal& l) {
    if (!find_word(f.typed_text)) {
        refuse_word(f, l, "Nie znam tego słowa", 1.0);
        return;
    }
    f.entry_mode = mode_final_known_word;
    int c = matching_column(f, l);
    if (c >= 0) {
        l.final_column = c;
        f.entry_mode = mode_final_uncover;
        return;
    }
    refuse_word(f, l, "Nie pasuje do żadnej kolumny", 1.3);
}

static void uncover_tile(TurnFields& f, TurnLocal& l) {
    play_sound(sound_uncover, 0.7f, 1.0f);
    tile_revealed[l.hit_tiles[l.final_step]] = 1;
    l.final_step++;
    if (l.final_step > 4) {
        f.entry_mode = mode_final_collect;
        f.letter_count = l.final_step = 0;
    }
    l.frame_pause = 0.7;
}

static void collect_final_tile(TurnFields& f, TurnLocal& l) {
    int c = l.final_column;
    if (l.final_step == 1) play_sound(sound_collect, 0.8f, 1.2f);
    final_entries[c] = f.typed_text;
    final_solved[c] = 1;
    int t = 5 * c + l.final_step;
    int v = tile_values[t];
    if (v > 0) {
        l.final_gain = saturating_add(l.final_gain, v);
        player_scores[current_player] = saturating_add(player_scores[current_player], v);
    } else if (v == 0) {  // the loss tile: all won so far goes to the bank
        misses_in_row = l.final_gain;
        take_points_to_bank(f.entry_mode, f.turn_clock);
        l.final_loss = l.final_gain;
        l.final_gain = 0;
    }
    board_letters[t] = tile_empty;
    l.final_step++;

    int solved = 0;
    for (int j = 0; j < 7; j++) solved += final_solved[j] == 1;
    l.frame_pause = 0.1;
    if (l.final_step <= 4) return;
    if (solved == 7 && f.turn_clock < turn_time_limit) {
        game_phase = phase_final_won;
        l.frame_pause = 1.0;
    }
    clear_entry(f, l);
}

bool final_word_steps(TurnFields& f, TurnLocal& l) {
    l.frame_pause = 0.001;
    update_mouse();
    if (l.character == 13 && f.entry_mode == mode_word) {
        if (f.letter_count > 3) check_final_word(f, l);
        else if (f.letter_count > 0) {  // too short to count: said, and cleared so that nothing glues onto it
            show_note(l, short_word_note);
            f.typed_text.clear();
            f.letter_count = 0;
        }
    }
    int changed = -1;  // the tile a step of this frame turns or takes
    if (f.entry_mode == mode_final_collect) {
        changed = 5 * l.final_column + l.final_step;
        collect_final_tile(f, l);
    }
    if (f.entry_mode == mode_final_uncover) {
        changed = l.hit_tiles[l.final_step];
        uncover_tile(f, l);
    }

    // The frame drew the board before the step: only the tile it changed is drawn again.
    if (changed >= 0) redraw_final_tile(changed);
    if (l.final_loss != 0)
        al_draw_text(font_bold_28, al_map_rgb(144, 44, 44), 265, 484, ALLEGRO_ALIGN_LEFT,
                     ("-" + std::to_string(l.final_loss) + " ").c_str());
    al_draw_text(font_bold_28, al_map_rgb(0, 20, 20), 820, 484, ALLEGRO_ALIGN_RIGHT,
                 (std::to_string(l.final_gain) + " ").c_str());
    if (game_phase == phase_final_won) return true;  // leaves without showing this frame
    if (clicked_button == 3 && mouse_buttons > 0) {
        pause_game();             // WYJSCIE asks first
        mouse_state.buttons = 0;  // the press that asked is spent: the button must be pressed again
    }
    return quit_requested;
}

// How far left of the amount "Zabieramy Ci te:" ends, by the amount's digits.
static int label_offset(int n) {
    if (n <= 9) return 40;
    if (n <= 99) return 120;
    if (n <= 999) return 80;
    return 100;
}

void take_points_to_bank(int entry_mode, int turn_clock) {
    int n = misses_in_row;
    log_mark("begin tobank", n);
    al_set_target_bitmap(scene_buffer);
    draw_scene(entry_mode, turn_clock);
    draw_board();
    grey_out_all_buttons();  // the transfer reads no mouse
    play_sound(sound_loss, 0.8f, 1.2f);
    al_draw_text(font_bold_28, al_map_rgb(140, 40, 40), 820 - label_offset(n), 484, ALLEGRO_ALIGN_RIGHT,
                 "Zabieramy Ci te:");
    al_draw_text(font_bold_28, al_map_rgb(0, 20, 20), 820, 484, ALLEGRO_ALIGN_RIGHT, (std::to_string(n) + " ").c_str());
    seam_target_screen();

    bool first_frame = true;
    int shown_before = player_scores[current_player];  // the score the last frame showed
    // Fast for a big loss, slower for the last 99 points and again for the last 9; by the clock,
    // so that a slow frame moves several points at once and the whole keeps its length.
    run_timed_steps(
        n, [n](int i) { return n - i <= 9 ? 0.05 : n - i <= 99 ? 0.01 : 0.001; },
        [](int) {
            // A full bank takes no more: what it cannot hold stays with the finalist.
            if (bank < INT_MAX) {
                player_scores[current_player] = saturating_add(player_scores[current_player], -1);
                bank++;
            }
            return true;
        },
        [&first_frame, &shown_before] {
            play_sound(sound_key, 0.5f, 0.5f);
            auto draw_frame = [] {
                al_draw_bitmap(scene_buffer, 0, 0, 0);
                al_draw_bitmap_region(background, 160, 212, 61, 28, 160, 212, 0);
                al_draw_text(font_bold_20, al_map_rgb(20, 200, 80), 216, 215, ALLEGRO_ALIGN_RIGHT,
                             std::to_string(bank).c_str());
                int x = 300 * current_player;
                al_draw_scaled_bitmap(sprite_sheet, 260, 100, 5, 5, x + 205, 665, 133, 33, 0);
                al_draw_text(font_regular_40, al_map_rgb(200, 200, 200), x + 330, 660, ALLEGRO_ALIGN_RIGHT,
                             std::to_string(player_scores[current_player]).c_str());
            };
            // After the first frame only the two figures change.
            int score = player_scores[current_player];
            if (first_frame) {
                redraw_area(whole_scene(), draw_frame);
                first_frame = false;
            } else {
                SceneArea score_figure = score_area(current_player, shown_before, score);
                area_add(score_figure, 300 * current_player + 205, 665, 133, 33);  // the patch under it
                redraw_area(bank_area(), draw_frame);
                redraw_area(score_figure, draw_frame);
            }
            shown_before = score;
        });
    log_mark("end tobank", n);
    seam_forget_keys();  // what was typed meanwhile stays queued for the next word
    misses_in_row = 0;
    save_bank();  // the points are the bank's now, whatever ends the game later
}
