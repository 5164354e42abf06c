// The title animation: its 500 frames, the pause and the fade, and Escape cutting it short.
#include "content/bank.h"
#include "core/media.h"
#include "core/pace.h"
#include "core/seam.h"
#include "core/state.h"
#include "harness/sim.h"
#include "shell/main_loop.h"
#include "shell/title.h"

#include <allegro5/allegro_font.h>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <functional>
#include <vector>

static const std::vector<std::string> fixture_words = {"domek", "lampa", "kotek", "rower", "mleko"};

static std::vector<double>& record_flip_times() {
    static std::vector<double> times;
    times.clear();
    sim_on_flip([] { times.push_back(sim_clock()); });
    return times;
}

static int differing_pixels(ALLEGRO_BITMAP* a, ALLEGRO_BITMAP* b) {
    int n = 0;
    for (int y = 0; y < 768; y++)
        for (int x = 0; x < 1024; x++) {
            unsigned char r1, g1, b1, r2, g2, b2;
            al_unmap_rgb(al_get_pixel(a, x, y), &r1, &g1, &b1);
            al_unmap_rgb(al_get_pixel(b, x, y), &r2, &g2, &b2);
            n += r1 != r2 || g1 != g2 || b1 != b2;
        }
    return n;
}

// 500 steps of 0.003 s, shown at most every present_interval: the animation lasts 1.5 s however
// fast or slow the frames are; then the rest of 1 s and the fade's 44 steps of 0.05 s. A pause
// (Escape, then N two seconds later) lengthens it by the pause and shows the same frames.
TEST(Title, RunsItsFramesThenRestsAndFadesAndWaitsOutAPause) {
    struct Case { double escape_at, pause; } cases[] = {
        {-1, 0},     // no key: the whole animation
        {0.5, 2.0},  // paused in the animation
        {2.0, 2.0},  // paused in the rest after it
        {3.0, 2.0},  // paused in the fade
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.escape_at);
        make_sandbox({fixture_words, 13});
        sim_start();
        init_display_and_media(0);
        if (c.escape_at >= 0) {
            sim_key(c.escape_at, ALLEGRO_KEY_ESCAPE, 27);
            sim_key(c.escape_at + c.pause, ALLEGRO_KEY_N, 'n');
        }
        std::vector<double>& flips = record_flip_times();
        show_title();
        std::vector<double> game;  // the flips of the title itself, on the clock that stands still in a pause
        for (double at : flips) {
            if (c.escape_at >= 0 && at >= c.escape_at && at <= c.escape_at + c.pause + 0.001) continue;  // the pause's own
            game.push_back(at > c.escape_at + c.pause && c.escape_at >= 0 ? at - c.pause : at);
        }
        ASSERT_GE(game.size(), 44u);
        size_t frames = game.size() - 44;
        EXPECT_NEAR((double)frames, 1.5 / present_interval, 3);
        EXPECT_NEAR(game[frames], 1.5 + 1.0, present_interval + 0.002) << "the rest";
        EXPECT_NEAR(game.back() - game[frames], 43 * 0.05, 0.01) << "the fade's steps of 0.05 s";
        EXPECT_NEAR(sim_clock() - (c.escape_at >= 0 ? c.pause : 0) - game.back(), 0.05, 0.002);
    }
}

// A slow machine shows fewer of the title's frames, never a longer title.
TEST(Title, KeepsItsLengthWhenEachFrameIsSlow) {
    make_sandbox({fixture_words, 13});
    sim_start();
    init_display_and_media(0);
    std::vector<double>& flips = record_flip_times();
    sim_on_flip([&flips] {
        flips.push_back(sim_clock());
        seam_rest(0.03);  // each flip costs 30 ms
    });
    show_title();
    sim_on_flip(nullptr);
    EXPECT_NEAR(sim_clock(), 1.5 + 1.0 + 44 * 0.05, 0.07);
}

TEST(Title, FiguresSlideInOneAfterAnotherAndTheVersionLineComes) {
    make_sandbox({fixture_words, 13});
    sim_start(1024, 768);
    init_display_and_media(0);
    auto figure_at_rest = [](int cx, int cy, bool left) {
        al_draw_bitmap_region(figure_sheet, cx, cy, 285, 410, left ? 250 : 400, left ? 150 : 250, 0);
    };
    auto version = [] { al_draw_text(font_bold_28, al_map_rgb(122, 122, 22), 600, 500, 0, "v.1.1 (2021)"); };
    struct Frame { int f; std::function<void()> draw; } frames[] = {
        {0, [] { al_draw_scaled_bitmap(figure_sheet, 0, 0, 285, 410, -150, -50, 285, 810, 0); }},
        {100, [&] { figure_at_rest(0, 0, true); }},  // figure 2 not yet drawn
        {150, [&] {
             figure_at_rest(0, 0, true);
             al_draw_scaled_bitmap(figure_sheet, 0, 411, 285, 410, 600, 150, 285, 610, 0);
         }},
        {350, [&] {
             figure_at_rest(0, 0, true);
             figure_at_rest(0, 411, false);
             figure_at_rest(286, 0, true);
             al_draw_scaled_bitmap(figure_sheet, 286, 411, 285, 410, 600, 150, 285, 610, 0);
         }},
        {351, [&] {  // the version line's first frame
             figure_at_rest(0, 0, true);
             figure_at_rest(0, 411, false);
             figure_at_rest(286, 0, true);
             al_draw_scaled_bitmap(figure_sheet, 286, 411, 285, 410, 596, 152, 285, 606, 0);
             version();
         }},
        {499, [&] {
             figure_at_rest(0, 0, true);
             figure_at_rest(0, 411, false);
             figure_at_rest(286, 0, true);
             figure_at_rest(286, 411, false);
             version();
         }},
    };
    // Which of the 500 steps a flip shows follows from the clock: step f begins at f * 0.003 s.
    int checked = 0;
    std::vector<int> shown;
    sim_on_flip([&] {
        if (sim_clock() > 1.6) return;  // the fade
        int step = std::min(499, (int)(sim_clock() / 0.003 + 1e-6));
        shown.push_back(step);
        for (const Frame& fr : frames) {
            if (step != fr.f) continue;
            ALLEGRO_BITMAP* screen = al_get_target_bitmap();
            ALLEGRO_BITMAP* expected = al_create_bitmap(1024, 768);
            al_set_target_bitmap(expected);
            al_clear_to_color(al_map_rgb(0, 5, 5));
            fr.draw();
            al_set_target_bitmap(screen);
            EXPECT_EQ(differing_pixels(screen, expected), 0) << "frame " << fr.f;
            al_destroy_bitmap(expected);
            checked++;
        }
    });
    show_title();
    EXPECT_GE(checked, 2);
    ASSERT_FALSE(shown.empty());
    EXPECT_EQ(shown.front(), 0);
    EXPECT_EQ(shown.back(), 499);
}

TEST(Title, EscapeThenTOnTheTitleQuitsAtTheMainLoopsFirstFrame) {
    make_sandbox({fixture_words, 13});
    sim_start();
    sim_quit_keys(0.2);
    std::vector<double>& flips = record_flip_times();
    EXPECT_EQ(run_game(), 0);
    // the title's frames up to Escape, the pause screen, and the shut-down's fade of 0.25 s: no
    // rest, no fade of the title, and no game frame, which would come at once before the shut-down's first
    ASSERT_GT(flips.size(), 10u);
    EXPECT_NEAR(flips.back(), 0.25 + 0.25, 0.05);
    for (size_t i = flips.size() - 12; i < flips.size(); i++) EXPECT_GT(flips[i] - flips[i - 1], 0.004) << i;
    EXPECT_FALSE(read_text("media/pxx.txt").empty()) << "the content was loaded first";
    EXPECT_EQ(read_text(bank_path()), "123 0");
    struct stat st;
    EXPECT_NE(stat("pic.png", &st), 0);
}
