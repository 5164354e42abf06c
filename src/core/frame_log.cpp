// Frame and animation log for the benchmark, and its start-at-a-round hook.
#include "core/frame_log.h"

#include "core/state.h"

#include <cstdio>
#include <cstdlib>
#include <ctime>

// Opens the file at most once: the flag stops a failed or absent path from being retried, so with
// the variable unset or empty every call returns null and nothing is logged.
static std::FILE* log_file() {
    static std::FILE* file = nullptr;
    static bool opened = false;
    if (!opened) {
        opened = true;
        const char* path = std::getenv("ODSLONA_FRAME_LOG");
        if (path && *path) file = std::fopen(path, "w");
    }
    return file;
}

static double wall_time() {
    timespec t;
    clock_gettime(CLOCK_REALTIME, &t);
    // Seconds plus the nanosecond part as a fraction: 5 s and 250000000 ns give 5.25.
    return t.tv_sec + t.tv_nsec / 1e9;
}

void log_frame(double flip_seconds) {
    if (std::FILE* f = log_file()) {
        // The flip's cost in milliseconds: 0.0165 s prints as 16.50.
        std::fprintf(f, "%.6f frame %d %.2f\n", wall_time(), turn_context.entry_mode, flip_seconds * 1000);
        // Each line reaches the file at once, even if the process ends abruptly.
        std::fflush(f);
    }
}

void log_mark(const char* what, long n) {
    if (std::FILE* f = log_file()) {
        std::fprintf(f, "%.6f %s %ld\n", wall_time(), what, n);
        std::fflush(f);
    }
}

void apply_bench_start() {
    // atoi gives 0 for text that is not a number.
    if (const char* r = std::getenv("ODSLONA_BENCH_ROUND")) round_number = std::atoi(r);
    if (const char* b = std::getenv("ODSLONA_BENCH_BANK")) bank = std::atoi(b);
}
