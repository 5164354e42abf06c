// The start of a round: the deal and the board's build-up; after round 12, the finalist.
#include "final/qualify.h"

#include "board/deal.h"
#include "board/scene.h"
#include "core/frame_log.h"
#include "core/media.h"
#include "core/pace.h"
#include "core/seam.h"
#include "core/state.h"

#include <allegro5/allegro_font.h>

#include <string>

// After the twelfth round: the highest score strictly above both others goes to the final;
// a tie at the top leaves the player on turn.
static void choose_finalist() {
    for (int p = 0; p < 3; p++) {
        int a = player_scores[(p + 1) % 3], b = player_scores[(p + 2) % 3];
        if (player_scores[p] > a && player_scores[p] > b) current_player = p;
    }
}

static void announce_finalist() {
    std::string text = "Do finału przechodzi gracz " + labels[current_player].substr(3);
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

    // The tiles come one by one in index order; in the rounds they pile up on what is on screen.
    log_mark("begin buildup", round_number);
    // Steps that fall due together draw as they would have, before one flip.
    run_timed_steps(35, [](int) { return 0.07; }, [](int step) {
        int k = step + 1;
        if (game_phase == phase_final) draw_scene(0, 0);
        for (int i = 0; i < k; i++) draw_tile(i);
        play_sound(sound_key, 0.5f, 0.5f);
        return true;
    });
    seam_rest(0.5);
    log_mark("end buildup", round_number);
}
