// Hints, passwords and categories of any length stay inside their places on the main screen.
#include "board/scene.h"
#include "core/state.h"
#include "harness/sim.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

std::vector<ALLEGRO_COLOR> screen_pixels() {
    std::vector<ALLEGRO_COLOR> pixels;
    for (int y = 0; y < 768; y++)
        for (int x = 0; x < 1024; x++) pixels.push_back(al_get_pixel(sim_screen(), x, y));
    return pixels;
}

// Bounds are inclusive: a pixel on x1 or y1 still counts as inside.
struct Box { int x0, y0, x1, y1; };

// The scene with the text in place, compared with the scene without it: what changed, and where.
void expect_inside(const std::string& category, const std::string& top, Box box, const char* what) {
    // Both draws use the same arguments, so only the two fields differ between the bare and the
    // shown scene.
    puzzle_fields[1] = puzzle_fields[2] = "";
    draw_scene(0, 0);
    std::vector<ALLEGRO_COLOR> bare = screen_pixels();
    puzzle_fields[1] = category;
    puzzle_fields[2] = top;
    draw_scene(0, 0);
    std::vector<ALLEGRO_COLOR> shown = screen_pixels();
    int changed = 0, outside = 0, first_x = -1, first_y = -1;
    for (int i = 0; i < 1024 * 768; i++) {
        const ALLEGRO_COLOR &a = bare[i], &b = shown[i];
        // Alpha is not compared; a pixel counts as changed only when red, green or blue differs.
        if (a.r == b.r && a.g == b.g && a.b == b.b) continue;
        changed++;
        // For example, i = 2050 gives x = 2 and y = 2.
        int x = i % 1024, y = i / 1024;
        if (x < box.x0 || x > box.x1 || y < box.y0 || y > box.y1) {
            // Only the first stray pixel's position is kept, for the failure message.
            if (!outside++) first_x = x, first_y = y;
        }
    }
    // More than 100 changed pixels are required, so text that is not drawn at all fails too.
    EXPECT_GT(changed, 100) << what << ": the text is shown";
    EXPECT_EQ(outside, 0) << what << ": first outside at " << first_x << ", " << first_y;
}

}  // namespace

TEST(FittedText, LongHintsNamesAndCategoriesStayInTheirPlaces) {
    make_sandbox({{"domek", "lampa"}, 13});
    sim_start(1024, 768);
    boot_game();
    Box bar{252, 28, 828, 66}, panel{18, 44, 226, 140};
    // Each case fills only one of the two fields, so any change belongs to that one text.
    struct Case { const char* category; const char* top; Box box; const char* what; } cases[] = {
        {"", "Mieszkaniec bambusowych lasów Himalajów", bar, "a hint a little too wide"},
        {"", "Babcia z dziadkiem na działce latem, gdy zbierali porzeczki i agrest do słoików na zimę, "
             "a wnuki biegały między grządkami", bar, "a hint far too wide"},
        {"", "KONSTANTYNOPOLITAŃCZYKOWIANECZKÓWNAKONSTANTYNOPOLITAŃCZYK", bar, "one long word"},
        {"Zwierzęta domowe", "", panel, "a category a little too wide"},
        {"Nasze zdjęcia z wakacji nad morzem", "", panel, "a category far too wide"},
    };
    for (const Case& c : cases) expect_inside(c.category, c.top, c.box, c.what);
}
