// Pixels that prove the drawing rules of the main screen, drawn at full size into memory.
#include "board/scene.h"
#include "core/seam.h"
#include "core/state.h"
#include "harness/sim.h"

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

// Every test here reads pixels at fixed spots of the full 1024 x 768 screen, so the simulated
// screen is started at that size before the game boots.
static void boot_full_size() {
    make_sandbox({{"domek", "lampa"}, 13});
    sim_start(1024, 768);
    boot_game();
}

// Compares each channel after unpacking to 0-255, within slack on every channel. For example,
// (215, 25, 70) against (200, 20, 80) with slack 40 differs by 15, 5 and 10, so it matches.
static bool close_to(ALLEGRO_COLOR c, int r, int g, int b, int slack = 30) {
    unsigned char cr, cg, cb;
    al_unmap_rgb(c, &cr, &cg, &cb);
    return std::abs(cr - r) <= slack && std::abs(cg - g) <= slack && std::abs(cb - b) <= slack;
}

// Both corners are inclusive, so 170..216 by 215..238 covers 47 x 24 pixels. The scan stops at the
// first pixel that passes.
static bool any_pixel(int x0, int y0, int x1, int y1, const std::function<bool(ALLEGRO_COLOR)>& test) {
    for (int y = y0; y <= y1; y++)
        for (int x = x0; x <= x1; x++)
            if (test(al_get_pixel(sim_screen(), x, y))) return true;
    return false;
}

// Sums the float channels, so the result runs from 0 to 3. A step of 0.1 is about 26 of 255 spread
// over the channels.
static float brightness(int x, int y) {
    ALLEGRO_COLOR c = al_get_pixel(sim_screen(), x, y);
    return c.r + c.g + c.b;
}

TEST(Scene, BankOfZeroIsRedOtherAmountsGreen) {
    boot_full_size();
    auto red = [](ALLEGRO_COLOR c) { return close_to(c, 200, 20, 80, 40); };
    auto green = [](ALLEGRO_COLOR c) { return close_to(c, 20, 200, 80, 40); };
    // The -20 case shows that only a bank of exactly zero turns red; negative amounts stay green
    // like positive ones.
    struct Case { int bank; bool red, green; } cases[] = {{0, true, false}, {5, false, true}, {-20, false, true}};
    for (const Case& c : cases) {
        bank = c.bank;
        draw_scene(0, 0);
        EXPECT_EQ(any_pixel(170, 215, 216, 238, red), c.red) << c.bank;
        EXPECT_EQ(any_pixel(170, 215, 216, 238, green), c.green) << c.bank;
    }
}

TEST(Scene, ThePlayerOnTurnGlows) {
    boot_full_size();
    current_player = 0;
    draw_scene(0, 0);
    float quiet = brightness(396, 680);
    current_player = 1;
    draw_scene(0, 0);
    // x 396 lies outside player 1's panel, so it only gets brighter when the glow spills past the
    // panel's edge.
    EXPECT_GT(brightness(396, 680), quiet + 0.1f);  // the glow reaches 4 px beyond the panel
    // Bounds the nearer point at x 387 to at most half a unit brighter than the glow point.
    EXPECT_LT(brightness(387, 680), brightness(396, 680) + 0.5f);
}

TEST(Scene, ClockBarFillsOneAndAHalfPixelsATick) {
    boot_full_size();
    auto row_at = [](int clock) {
        draw_scene(0, clock);
        std::vector<ALLEGRO_COLOR> row;
        for (int x = 0; x < 230; x++) row.push_back(al_get_pixel(sim_screen(), x, 559));
        return row;
    };
    auto same = [](ALLEGRO_COLOR a, ALLEGRO_COLOR b) {
        return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 0.02f;
    };
    // At 1.5 px a tick, 122 ticks give 183 px from x 32, ending at x 214, so x 216 stays empty. 60
    // ticks give 90 px, ending near x 121, so x 120 is filled and x 124 is not.
    std::vector<ALLEGRO_COLOR> empty = row_at(0), full = row_at(122), half = row_at(60);
    EXPECT_FALSE(same(empty[33], full[33]));
    EXPECT_FALSE(same(empty[214], full[214]));  // 183 px from x 32 at the limit
    EXPECT_TRUE(same(empty[216], full[216]));
    EXPECT_TRUE(same(half[120], full[120]));    // 90 px at 60 ticks
    EXPECT_TRUE(same(half[124], empty[124]));
}

TEST(Scene, EmptyTilesShowThePicture) {
    boot_full_size();
    al_set_target_bitmap(picture);
    al_clear_to_color(al_map_rgb(10, 200, 30));
    seam_target_screen();
    for (int i = 0; i < 35; i++) board_letters[i] = tile_empty;
    // Only tile 0 gets a face; the other 34 tiles stay empty and show the solid green picture.
    board_letters[0] = 3;
    draw_board();
    EXPECT_TRUE(close_to(al_get_pixel(sim_screen(), 300, 190), 10, 200, 30, 2));   // tile 1, empty
    int picture_pixels = 0;  // tile 0 has a face: little of the picture shows through it
    for (int y = 70; y < 150; y += 4)
        for (int x = 260; x < 340; x += 4) picture_pixels += close_to(al_get_pixel(sim_screen(), x, y), 10, 200, 30, 20);
    EXPECT_LT(picture_pixels, 100);  // of 400 samples; the rounded corners let some through
}

TEST(Scene, FinalBonusShowsThroughAnUncoveredFaceAndOnAnEmptyTile) {
    boot_full_size();
    game_phase = phase_final;
    auto yellow = [](ALLEGRO_COLOR c) { return close_to(c, 199, 199, 99, 25); };
    auto red = [](ALLEGRO_COLOR c) { return close_to(c, 222, 66, 22, 25); };
    // Every tile gets a value of 200 and starts unrevealed; tile 5 is then set to zero, a loss
    // tile.
    for (int i = 0; i < 35; i++) { board_letters[i] = tile_empty; tile_values[i] = 200; tile_revealed[i] = 0; }
    tile_values[5] = 0;
    board_letters[0] = 4;
    draw_scene(0, 0);
    draw_board();
    EXPECT_FALSE(any_pixel(262, 88, 337, 125, yellow));  // covered: the bonus is hidden
    EXPECT_TRUE(any_pixel(262, 168, 337, 205, yellow));  // empty tile 1: the bonus shows
    EXPECT_TRUE(any_pixel(342, 86, 417, 130, red));      // empty loss tile 5: the red X
    tile_revealed[0] = 1;
    draw_scene(0, 0);
    draw_board();
    EXPECT_TRUE(any_pixel(262, 88, 337, 125, yellow));   // uncovered: the bonus shows through
}
