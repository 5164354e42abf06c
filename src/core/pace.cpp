// Animations paced by deadlines from their start, not by a rest after each frame's work.
#include "core/pace.h"

#include "core/seam.h"

#include <algorithm>

const double present_interval = 1.0 / 50;

bool run_timed_steps(int count, const std::function<double(int)>& length, const std::function<bool(int)>& step,
                     const std::function<void()>& draw) {
    double due = seam_now();  // when the next step begins
    int k = 0;
    while (k < count) {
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
