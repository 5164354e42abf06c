// The title animation: four figures slide in one after another to two resting places,
// the version line shows, and the middle of the screen fades to dark. A quit request cuts it short.
#include "shell/title.h"

#include "core/frame_log.h"
#include "core/media.h"
#include "core/pace.h"
#include "core/seam.h"
#include "core/state.h"

#include <allegro5/allegro_font.h>

namespace {

struct Figure {
    int cell_x, cell_y;  // cell of figure_sheet, 285 x 410
    bool from_left;      // figures 1 and 3 come from the upper left and rest at (250, 150)
};

const Figure figures[4] = {{0, 0, true}, {0, 411, false}, {286, 0, true}, {286, 411, false}};

// Figure n slides in during its own hundred of frames (from its second frame on for n > 0)
// and rests from the next hundred on.
void draw_figure(int n, int f) {
    const Figure& fig = figures[n];
    int k = f % 100;
    if (f >= 100 * (n + 1)) {
        if (fig.from_left) al_draw_bitmap_region(figure_sheet, fig.cell_x, fig.cell_y, 285, 410, 250, 150, 0);
        else al_draw_bitmap_region(figure_sheet, fig.cell_x, fig.cell_y, 285, 410, 400, 250, 0);
        return;
    }
    if (f / 100 != n || (n > 0 && k == 0)) return;
    // Stretched tall at first, the figure reaches its natural height as it arrives.
    float x = fig.from_left ? 4 * k - 150 : 800 - 4 * k;
    float y = fig.from_left ? 2 * k - 50 : 2 * k + 50;
    al_draw_scaled_bitmap(figure_sheet, fig.cell_x, fig.cell_y, 285, 410, x, y, 285, 810 - 4 * k, 0);
}

}  // namespace

void show_title() {
    log_mark("begin title");
    play_sound(sound_title, 1.0f, 1.0f);
    // 500 frames of 0.003 s; a slow machine shows fewer of them, never a longer title.
    int shown = 0;
    run_timed_steps(
        500, [](int) { return 0.003; },
        [&shown](int f) {
            seam_poll_keyboard(&keyboard_state);
            shown = f;
            return !quit_requested;
        },
        [&shown] {
            al_clear_to_color(al_map_rgb(0, 5, 5));
            for (int n = 0; n < 4; n++) draw_figure(n, shown);
            if (shown >= 351)
                al_draw_text(font_bold_28, al_map_rgb(122, 122, 22), 600, 500, ALLEGRO_ALIGN_LEFT, "v.1.1 (2021)");
        });
    if (quit_requested) return;  // the players chose to end the game already
    seam_rest(1.0);
    // The area under the figures darkens step by step; the screen is not cleared afterwards.
    run_timed_steps(44, [](int) { return 0.05; }, [](int i) {
        al_draw_tinted_scaled_bitmap(sprite_sheet, al_map_rgba(0, 0, 0, i), 80, 80, 10, 10, 100, 100, 800, 600, 0);
        return true;
    });
    seam_forget_keys();  // a Space pressed during the title does not start the first round
    log_mark("end title");
}
