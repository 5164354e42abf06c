// Hit areas of the three buttons, and the poll that every decision rests on.
#include "core/seam.h"
#include "core/state.h"
#include "harness/sim.h"
#include "ui/buttons.h"

#include <gtest/gtest.h>

#include <vector>

// Buttons 1 to 3 answer at y 396 to 434, 446 to 484 and 496 to 534, for x 861 to 999; 0 means
// none, as at x 860 or 1000 and y 445 or 535.
TEST(Mouse, HitAreasAreOnePixelInsideTheDrawnButtons) {
    struct Case { int x, y, button; } cases[] = {
        {860, 400, 0}, {930, 395, 0}, {861, 396, 1}, {999, 434, 1}, {1000, 434, 0}, {930, 440, 0},
        {930, 445, 0}, {930, 446, 2}, {930, 484, 2}, {930, 490, 0}, {930, 496, 3}, {930, 534, 3},
        {930, 535, 0}, {930, 560, 0},
    };
    sim_start();
    for (const Case& c : cases) {
        mouse_state.x = c.x;
        mouse_state.y = c.y;
        // Setting mouse_state directly skips the simulated timeline, so each poll sees this
        // position at once.
        mouse_state.buttons = 2;
        update_mouse();
        EXPECT_EQ(clicked_button, c.button) << c.x << "," << c.y;
        EXPECT_EQ(mouse_buttons, 2);
    }
}

TEST(Mouse, FirstPollReportsNothingAndEachPollReportsThePreviousOne) {
    sim_start();
    // A press at (930, 500), inside button 3, at time 0; the first poll reports nothing.
    sim_mouse(0, 930, 500, 1);
    update_mouse();
    EXPECT_EQ(clicked_button, 0);
    EXPECT_EQ(mouse_buttons, 0);
    sim_mouse(0.5, 100, 100, 0);
    seam_rest(1.0);
    update_mouse();
    // The press is reported at the second poll, although the pointer moved to (100, 100) at 0.5.
    EXPECT_EQ(clicked_button, 3);
    EXPECT_EQ(mouse_buttons, 1);
    update_mouse();
    EXPECT_EQ(clicked_button, 0);
    EXPECT_EQ(mouse_buttons, 0);
}

TEST(Harness, TypedTextArrivesAsCharactersInTheTurnQueue) {
    sim_start();
    seam_open_key_queue();
    // Three characters start at 1.0, 0.5 apart, so the typing ends at 1.0 + 3 × 0.5 = 2.5.
    double end = sim_type(1.0, "aŻ ", 0.5);
    EXPECT_DOUBLE_EQ(end, 2.5);
    seam_rest(3.0);
    std::vector<int> chars;
    for (ALLEGRO_EVENT e; seam_next_key_event(&e);)
        if (e.keyboard.unichar) chars.push_back(e.keyboard.unichar);
    // Ż arrives as the single character U+017B, though it is two bytes in UTF-8.
    EXPECT_EQ(chars, (std::vector<int>{'a', 0x17B, ' '}));
}
