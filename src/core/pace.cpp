// Animations paced by deadlines from their start, not by a rest after each frame's work.
#include "core/pace.h"

#include "core/seam.h"
#include "core/state.h"

#include <algorithm>

const double present_interval = 1.0 / 50;

// A quit request stops an animation at its next frame; a fade, the quit's own among them, runs to its end.
static bool run_steps(int count, const std::function<double(int)>& length, const std::function<bool(int)>& step,
                      const std::function<void()>& draw, bool stop_on_quit) {
    double due = seam_now();  // when the next step begins
    int k = 0;
    while (k < count) {
        if (stop_on_quit && quit_requested) return false;
        do {
            if (!step(k)) return false;
            due += length(k);
            k++;
        } while (k < count && seam_now() >= due);
        if (draw) draw();
        seam_flip();
        seam_rest_until(k < count ? std::max(due, seam_now() + present_interval) : due);
    }
    return true;
}

bool run_timed_steps(int count, const std::function<double(int)>& length, const std::function<bool(int)>& step,
                     const std::function<void()>& draw) {
    return run_steps(count, length, step, draw, true);
}

void run_fade(int count, double length, const std::function<float(int)>& step_alpha, int sx, int sy, int size) {
    float kept = 1;  // the share of the screen's light the steps since the last frame leave
    run_steps(
        count, [length](int) { return length; },
        [&](int i) {
            kept *= 1 - step_alpha(i);
            return true;
        },
        [&] {
            al_draw_tinted_scaled_bitmap(sprite_sheet, al_map_rgba_f(0, 0, 0, 1 - kept), sx, sy, size, size, 0, 0, 1024,
                                         768, 0);
            kept = 1;
        },
        false);
}
