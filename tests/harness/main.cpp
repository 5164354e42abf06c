// The tests' entry point: every test starts from the game's start state on a fresh virtual
// clock with empty folders of its own for the bank, settings, state and cache, and leaves no
// folder behind, so the tests pass in any order in one process and never touch the player's files.
#include "core/state.h"
#include "harness/drawn.h"
#include "harness/sim.h"
#include "harness/watchdog.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace {
// Tests move these to their sandboxes or to places that cannot work; each test gets them back.
const char* const saved_names[] = {"HOME",           "XDG_DATA_HOME",  "XDG_CONFIG_HOME",
                                   "XDG_STATE_HOME", "XDG_CACHE_HOME", "XDG_RUNTIME_DIR", "PULSE_SERVER"};
const int saved_count = sizeof saved_names / sizeof saved_names[0];
std::string saved_values[saved_count];
bool saved_set[saved_count];

void save_environment() {
    for (int i = 0; i < saved_count; i++) {
        const char* v = std::getenv(saved_names[i]);
        saved_set[i] = v != nullptr;
        saved_values[i] = v ? v : "";
    }
}

void restore_environment() {
    for (int i = 0; i < saved_count; i++) {
        if (saved_set[i]) setenv(saved_names[i], saved_values[i].c_str(), 1);
        else unsetenv(saved_names[i]);
    }
}

class FreshStart : public ::testing::EmptyTestEventListener {
    void OnTestStart(const ::testing::TestInfo&) override {
        restore_environment();
        use_user_folders_in(make_temp_folder("odslona-home"));
        reset_game_state();
        sim_start();
        std::srand(1);
        forget_drawn();
        draw_pixels_on_screen(false);  // a 1 x 1 screen is never read
        draw_unclipped(false);
    }
    void OnTestEnd(const ::testing::TestInfo&) override { remove_sandboxes(); }
};
}  // namespace

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    save_environment();
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshStart);
    start_watchdog();
    int result = RUN_ALL_TESTS();
    remove_sandboxes();
    return result;
}
