// The start of a round: the deal and the board's build-up; after round 12, the finalist.
#include "final/qualify.h"

#include "board/deal.h"
#include "board/round_clock.h"
#include "board/button_faces.h"
#include "board/scene.h"
#include "core/frame_log.h"
#include "core/media.h"
#include "core/pace.h"
#include "core/redraw.h"
#include "core/seam.h"
#include "core/state.h"

#include <allegro5/allegro_font.h>

#include <algorithm>
#include <string>

// After the twelfth round: the highest score strictly above every other player's goes to the
// final; a tie at the top leaves the player on turn. Only the players of this game count.
static void choose_finalist() {
    for (int p = 0; p < players_in_game; p++) {
        bool above_all = true;
        for (int q = 0; q < players_in_game; q++)
            if (q != p && player_scores[p] <= player_scores[q]) above_all = false;
        if (above_all) current_player = p;
    }
}

// "gr.A" is announced by its letter, as the game always did; a name of the players' own whole.
static std::string finalist_announcement() {
    const std::string& name = player_names[current_player];
    if (name.compare(0, 3, "gr.") == 0) return "Do finału przechodzi gracz " + name.substr(3);
    return "Do finału przechodzi " + name;
}

static void announce_finalist() {
    std::string text = finalist_announcement();
    // The announcement opens over the scene without the last turn's messages.
    draw_scene(turn_context.entry_mode, turn_context.turn_clock);
    draw_round_clock(turn_context.round_clock);
    draw_board();
    grey_out_all_buttons();
    run_timed_steps(30, [](int) { return 0.02; }, [](int i) {
        al_draw_tinted_scaled_bitmap(background, al_map_rgba(90, 90, 90, 90 + i), 20, 50, 5, 5, 22, 288, 195, 120, 0);
        al_draw_scaled_bitmap(sprite_sheet, 60, 80, 5, 5, board_origin_x, 280 - i, 560, 2 * i, 0);
        return true;
    });
    al_draw_text(font_bold_28, al_map_rgb(120, 220, 220), 530, 265, ALLEGRO_ALIGN_CENTRE, text.c_str());
    double shown = seam_now();
    seam_flip();
    seam_rest_until(shown + 2.1);  // the flip's own time is part of the 2.1 s
    game_phase = phase_final;
    run_timed_steps(80, [](int) { return 0.01; }, [](int) {
        al_draw_scaled_bitmap(sprite_sheet, 60, 80, 5, 5, board_origin_x, 260, 560, 50, 0);
        al_draw_tinted_scaled_bitmap(sprite_sheet, al_map_rgba(0, 0, 0, 10), 60, 80, 5, 5, 0, 0, 1024, 768, 0);
        return true;
    });
}

void start_round(int* round_running) {
    seam_warp_mouse(930, 560);
    play_sound(sound_key, 1.0f, 1.0f);
    if (round_number == 12) {
        choose_finalist();
        log_mark("begin band");
        announce_finalist();
        log_mark("end band");
    }
    deal_round();
    round_number++;
    *round_running = 1;
    misses_in_row = 0;
    if (round_number <= 12) round_results[round_number] = 1;

    // The tiles come one by one in index order over a clean scene of the new round, its picture
    // not yet there: it shows only where tiles are taken away. Steps that fall due together show
    // in one frame.
    log_mark("begin buildup", round_number);
    int shown = 0, drawn = -1;  // tiles on show; tiles in the last frame (none yet)
    run_timed_steps(
        35, [](int) { return 0.07; },
        [&shown](int step) {
            shown = step + 1;
            play_sound(sound_key, 0.5f, 0.5f);
            return true;
        },
        [&shown, &drawn] {
            auto draw_frame = [&shown] {
                int clock_at_start = 0;
                draw_scene_without_picture(0, 0);
                draw_round_clock(clock_at_start);
                grey_out_all_buttons();  // the build-up reads no mouse
                for (int i = 0; i < shown; i++) draw_tile(i);
            };
            // After the first frame only the tiles that came since are drawn, over the last frame.
            SceneArea area = drawn < 0 ? whole_scene() : SceneArea();
            for (int i = std::max(drawn, 0); i < shown; i++) area_add(area, tile_x[i], tile_y[i], 80, 80);
            redraw_area(area, draw_frame);
            drawn = shown;
        });
    seam_rest(0.5);
    seam_forget_keys();  // taps during the build-up are not played afterwards
    log_mark("end buildup", round_number);
}
