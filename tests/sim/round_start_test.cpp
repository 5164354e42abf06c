// Starting rounds: the deal, the marks, the build-up; after round 12 the finalist and the final's board.
#include "board/deal.h"
#include "core/seam.h"
#include "core/state.h"
#include "final/qualify.h"
#include "harness/sim.h"
#include "ui/buttons.h"

#include <gtest/gtest.h>

static const std::vector<std::string> fixture_words = {"domek", "lampa", "kotek", "rower", "mleko", "żółwik"};

static void boot() {
    make_sandbox({fixture_words, 13});
    sim_start();
    boot_game();
    srand(11);
}

TEST(RoundStart, FirstRoundDealsMarksAndBuildsUpIn35Steps) {
    boot();
    mouse_state.x = 10;
    long flips = sim_flips();
    start_round(&turn_context.round_running);
    EXPECT_EQ(sim_flips() - flips, 35);
    EXPECT_EQ(round_number, 1);
    EXPECT_EQ(round_results[1], 1);
    EXPECT_EQ(turn_context.round_running, 1);
    EXPECT_EQ(game_phase, phase_rounds);
    EXPECT_EQ(misses_in_row, 0);
    EXPECT_FALSE(puzzle_fields[1].empty());
    for (int i = 0; i < 35; i++) EXPECT_LE(board_letters[i], 34);
    update_mouse();
    update_mouse();
    EXPECT_EQ(mouse_x, 930);  // the pointer was moved just below the buttons
    EXPECT_EQ(mouse_y, 560);
}

TEST(RoundStart, AfterRoundTwelveTheFinalistIsChosenAndTheFinalDealt) {
    struct Case { int scores[3]; int on_turn; int finalist; } cases[] = {
        {{40, 25, 10}, 2, 0}, {{10, 30, 30}, 0, 0}, {{5, 5, 5}, 2, 2}, {{-5, -3, -9}, 0, 1}, {{0, 0, 90}, 1, 2},
    };
    for (const Case& c : cases) {
        boot();
        game_phase = phase_rounds;
        round_number = 0;
        for (int r = 0; r < 12; r++) start_round(&turn_context.round_running);
        int marks[13];
        std::copy(round_results, round_results + 13, marks);
        std::copy(c.scores, c.scores + 3, player_scores);
        current_player = c.on_turn;
        long flips = sim_flips();
        double start = sim_clock();
        start_round(&turn_context.round_running);
        EXPECT_EQ(current_player, c.finalist);
        EXPECT_EQ(game_phase, phase_final);
        EXPECT_EQ(round_number, 13);
        EXPECT_TRUE(std::equal(marks, marks + 13, round_results));
        // band, announcement, fade (its 80 steps of 0.01 s two to a frame), build-up, each on time
        EXPECT_EQ(sim_flips() - flips, 30 + 1 + 41 + 35);
        EXPECT_NEAR(sim_clock() - start, 30 * 0.02 + 2.1 + 80 * 0.01 + 35 * 0.07 + 0.5, 0.03);
        int losses = 0;
        for (int i = 0; i < 35; i++) losses += tile_values[i] == 0;
        EXPECT_EQ(losses, 1);
    }
}

TEST(RoundStart, EmptyTilesStillTakeAStep) {
    boot();
    start_round(&turn_context.round_running);
    long flips = sim_flips();
    game_phase = phase_rounds;
    start_round(&turn_context.round_running);
    EXPECT_EQ(sim_flips() - flips, 35);
    EXPECT_EQ(round_number, 2);
}
