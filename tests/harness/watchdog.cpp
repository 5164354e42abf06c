// A test that runs far longer than any test should is hung: the watchdog says where the game
// stood (virtual time, phase, entry mode, the last frames), removes the sandboxes and ends the
// run, so a hang costs under a minute and leaves a clue instead of a bare time-out.
#include "harness/watchdog.h"

#include "core/state.h"
#include "harness/drawn.h"
#include "harness/sim.h"

#include <gtest/gtest.h>

#include <sys/prctl.h>
#include <unistd.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

namespace {
using Clock = std::chrono::steady_clock;
// Never destroyed: the watching thread may still wait on them while the process exits.
std::mutex& guard = *new std::mutex;
std::condition_variable& changed = *new std::condition_variable;
std::string test_name;  // empty between tests
Clock::time_point started;
long test_number = 0;

double limit_seconds() {
    const char* set = std::getenv("ODSLONA_HANG_LIMIT");
    double limit = set ? std::atof(set) : 0;
    return limit > 0 ? limit : 50;
}

[[noreturn]] void report_hang(const std::string& name, double limit) {
    // Read across threads without a lock: the test's thread is stuck, and a torn value still tells more than none.
    std::fprintf(stderr,
                 "\nHUNG: %s ran past %.0f s of real time.\n"
                 "  virtual time %.4f s, %ld flips; phase %d, entry mode %d, round %d, player %d, misses %d\n"
                 "  last frames (flip: virtual time, phase, entry mode, round):\n%s",
                 name.c_str(), limit, sim_clock(), sim_flips(), game_phase, turn_context.entry_mode, round_number,
                 current_player, misses_in_row, sim_recent_frames().c_str());
    std::fflush(stderr);
    // Where every thread stands, when a debugger is at hand: a test that waits on the sound
    // library's threads shows it here.
    if (access("/usr/bin/gdb", X_OK) == 0) {
        prctl(PR_SET_PTRACER, PR_SET_PTRACER_ANY, 0, 0, 0);
        std::string command = "/usr/bin/gdb -batch -nx -p " + std::to_string(getpid()) +
                              " -ex 'thread apply all bt 12' </dev/null 2>/dev/null | grep '^\\(Thread\\|#\\)' >&2";
        if (std::system(command.c_str()) != 0) {}
    }
    std::fprintf(stderr, "  texts of the last frame shown: %s\n", describe(last_frame_drawn()).c_str());
    std::fflush(stderr);
    remove_sandboxes_of_hung_test();  // last: the test's thread goes on making them meanwhile
    std::_Exit(3);
}

void watch() {
    double limit = limit_seconds();
    std::unique_lock<std::mutex> lock(guard);
    for (;;) {
        long number = test_number;
        if (test_name.empty()) {
            changed.wait(lock);
            continue;
        }
        auto end = started + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(limit));
        if (changed.wait_until(lock, end) == std::cv_status::timeout && number == test_number && !test_name.empty())
            report_hang(test_name, limit);
    }
}

class Watchdog : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo& info) override {
        std::lock_guard<std::mutex> lock(guard);
        test_name = std::string(info.test_suite_name()) + "." + info.name();
        started = Clock::now();
        test_number++;
        changed.notify_all();
    }
    void OnTestEnd(const ::testing::TestInfo&) override {
        std::lock_guard<std::mutex> lock(guard);
        test_name.clear();
        test_number++;
        changed.notify_all();
    }
};
}  // namespace

void start_watchdog() {
    ::testing::UnitTest::GetInstance()->listeners().Append(new Watchdog);
    std::thread(watch).detach();
}
