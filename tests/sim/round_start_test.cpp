// Starting rounds: the deal, the marks, the build-up; after round 12 the finalist and the final's board.
#include "board/deal.h"
#include "board/scene.h"
#include "core/seam.h"
#include "core/state.h"
#include "final/qualify.h"
#include "harness/drawn.h"
#include "harness/sim.h"
#include "turn_fixture.h"
#include "ui/buttons.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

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

// Pixels of a part of the 1024 x 768 screen where one channel is bright and the others dark, as in
// the pictures below; nothing else on the board looks like that.
static int count_bright(int x0, int y0, int x1, int y1) {
    ALLEGRO_BITMAP* screen = sim_screen();
    al_lock_bitmap(screen, ALLEGRO_PIXEL_FORMAT_ANY, ALLEGRO_LOCK_READONLY);
    int n = 0;
    for (int y = y0; y < y1; y++)
        for (int x = x0; x < x1; x++) {
            unsigned char c[3];
            al_unmap_rgb(al_get_pixel(screen, x, y), &c[0], &c[1], &c[2]);
            for (int k = 0; k < 3; k++) n += c[k] > 200 && c[(k + 1) % 3] < 60 && c[(k + 2) % 3] < 60;
        }
    al_unlock_bitmap(screen);
    return n;
}

// The build-up never shows anything of the new picture, nor of the last one: the tiles pile up
// over the board's bare background, frame by frame, on a screen whose pixels are read.
TEST(RoundStart, BuildUpShowsNoPicture) {
    make_sandbox({fixture_words, 13});
    sim_start(1024, 768);
    boot_game();
    mkdir("media/obrazki", 0755);
    const int colours[3][3] = {{250, 20, 20}, {20, 250, 20}, {20, 20, 250}};
    for (int n = 0; n < 13; n++) {
        ALLEGRO_BITMAP* b = al_create_bitmap(560, 400);
        al_set_target_bitmap(b);
        const int* c = colours[n % 3];
        al_clear_to_color(al_map_rgb(c[0], c[1], c[2]));
        ASSERT_TRUE(al_save_bitmap(("media/obrazki/" + std::to_string(n) + ".jpg").c_str(), b));
        al_destroy_bitmap(b);
    }
    seam_target_screen();
    draw_pixels_on_screen(true);
    srand(3);
    // Each round's picture is uncovered whole before the next build-up, as after a bonus count.
    for (int round = 1; round <= 3; round++) {
        for (int i = 0; i < 35; i++) board_letters[i] = tile_empty;
        draw_scene(mode_bonus, 0);
        draw_board();
        seam_flip();
        int flips = 0, leaks = 0;
        sim_on_flip([&] {
            flips++;
            leaks += count_bright(260, 70, 820, 470);
        });
        forget_drawn();
        start_round(&turn_context.round_running);
        sim_on_flip(nullptr);
        EXPECT_EQ(flips, 35) << "round " << round;
        EXPECT_EQ(leaks, 0) << "round " << round;
        EXPECT_EQ(count_bitmaps(ever_drawn(), picture, -1, -1), 0) << "round " << round;
    }
    draw_pixels_on_screen(false);
}
