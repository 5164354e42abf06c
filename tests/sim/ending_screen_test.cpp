// What the ending shows: its panels, texts and the coin counter, checked against the screen
// drawn pixel for pixel from the game's own scene plus the texts as they should read.
#include "board/round_clock.h"
#include "board/scene.h"
#include "core/state.h"
#include "final/result.h"
#include "harness/sim.h"

#include <allegro5/allegro_font.h>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

static void finish_final_on_screen(int phase, int score, int bank_amount) {
    make_sandbox({{"domek", "lampa", "kotek", "rower", "mleko"}, 13});
    sim_start(1024, 768);
    sim_set_deadline(120);
    boot_game();
    game_phase = phase;
    current_player = 2;
    player_scores[2] = score;
    bank = bank_amount;
}

// The scene of the ending's frames with the given texts on top.
static ALLEGRO_BITMAP* scene_with(const std::function<void()>& overlay) {
    ALLEGRO_BITMAP* screen = al_get_target_bitmap();
    ALLEGRO_BITMAP* b = al_create_bitmap(1024, 768);
    al_set_target_bitmap(b);
    draw_scene(5, 120);
    int clock = 0;
    draw_round_clock(clock);
    draw_board();
    overlay();
    al_set_target_bitmap(screen);
    return b;
}

static int differing_pixels(ALLEGRO_BITMAP* a, ALLEGRO_BITMAP* b, int x0, int y0, int w, int h) {
    int n = 0;
    for (int y = y0; y < y0 + h; y++)
        for (int x = x0; x < x0 + w; x++) {
            unsigned char r1, g1, b1, r2, g2, b2;
            al_unmap_rgb(al_get_pixel(a, x, y), &r1, &g1, &b1);
            al_unmap_rgb(al_get_pixel(b, x, y), &r2, &g2, &b2);
            n += r1 != r2 || g1 != g2 || b1 != b2;
        }
    return n;
}

static void panel(int y, int h) {
    al_draw_tinted_scaled_bitmap(sprite_sheet, al_map_rgba(0, 0, 0, 180), 60, 80, 5, 5, 260, y, 560, h, 0);
}
static void payout_panel(const char* line) {
    panel(210, 140);
    al_draw_text(font_regular_40, al_map_rgb(120, 220, 220), 530, 220, ALLEGRO_ALIGN_CENTRE, "GRATULACJE");
    al_draw_text(font_bold_28, al_map_rgb(60, 160, 160), 530, 280, ALLEGRO_ALIGN_CENTRE, line);
}
static void result_panel(const char* line) {
    panel(220, 100);
    al_draw_text(font_bold_28, al_map_rgb(120, 220, 220), 530, 230, ALLEGRO_ALIGN_CENTRE, line);
    al_draw_text(font_bold_28, al_map_rgb(60, 160, 160), 530, 275, ALLEGRO_ALIGN_CENTRE, "Nowa gra  T / N");
}
// The counter is drawn once after the coins and once more after each panel.
static void counter(const char* text, int times) {
    for (int i = 0; i < times; i++)
        al_draw_text(font_bold_20, al_map_rgb(120, 220, 220), 20, 5, ALLEGRO_ALIGN_LEFT, text);
}

// Runs the ending until N and compares the given frames (1 = first frame after the band).
// Coins fall through the panels after the first frames, so later frames compare the counter only.
static void check_frames(const std::vector<std::pair<int, std::function<void()>>>& expected_frames, double n_at,
                         bool panels = true) {
    long first = -1;
    int checked = 0;
    sim_on_flip([&] {
        if (first < 0 && game_phase == phase_final) first = sim_flips();
        if (first < 0) return;
        for (const auto& f : expected_frames) {
            if (sim_flips() - first + 1 != f.first) continue;
            ALLEGRO_BITMAP* expected = scene_with(f.second);
            if (panels) {
                EXPECT_EQ(differing_pixels(sim_screen(), expected, 260, 200, 560, 160), 0) << "panels, frame " << f.first;
            }
            EXPECT_EQ(differing_pixels(sim_screen(), expected, 0, 0, 200, 40), 0) << "counter, frame " << f.first;
            al_destroy_bitmap(expected);
            checked++;
        }
    });
    sim_key(n_at, ALLEGRO_KEY_N, 'n');
    show_final_result(5);
    sim_on_flip(nullptr);
    EXPECT_EQ(checked, (int)expected_frames.size());
}

TEST(EndingScreen, FirstFrameShowsThePanelsAndTheCounter) {
    struct Case { int phase, score, bank; const char *payout, *result, *count; int panels; } cases[] = {
        {phase_final_timeout, 700, 500, nullptr, "Twoja wygrana to:  700  zł", "gw: 9", 1},
        {phase_final_won, 900, 300, "Cała kasa z banku 300 dla Ciebie", nullptr, "gw: 9", 1},
        {phase_final_won, 900, 0, nullptr, "Twoja wygrana to:  900  zł", "gw: 6", 1},
        // the frame that pays the last unit shows both panels
        {phase_final_won, 900, 1, "Cała kasa z banku 1 dla Ciebie", "Twoja wygrana to:  901  zł", "gw: 6", 2},
        {phase_final_timeout, 119, 0, nullptr, "Twoja wygrana to:  119  zł", nullptr, 1},
        {phase_final_timeout, 100, 20, nullptr, "Twoja wygrana to:  100  zł", "gw: 0", 1},
        {phase_final_timeout, 239, 0, nullptr, "Twoja wygrana to:  239  zł", "gw: 0", 1},
        {phase_final_timeout, 240, 0, nullptr, "Twoja wygrana to:  240  zł", "gw: 1", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.score) + " + " + std::to_string(c.bank));
        finish_final_on_screen(c.phase, c.score, c.bank);
        check_frames({{1, [&] {
                          if (c.count) counter(c.count, 1);
                          if (c.payout) payout_panel(c.payout);
                          if (c.payout && c.count) counter(c.count, 1);
                          if (c.result) result_panel(c.result);
                          if (c.result && c.count) counter(c.count, 1);
                      }}},
                     1.62);  // just after the band's 1.6 s
    }
}

// The ending's steps last 0.005 s, or 0.01 s once the bank is empty, when a step counts two: a coin
// goes after 801 steps, whatever the frame rate.
TEST(EndingScreen, ACoinGoesEvery801StepsAndTwiceAsFastWithAnEmptyBank) {
    struct Case { int score, bank; double change; } cases[] = {{700, 500, 801 * 0.005}, {1200, 0, 400 * 0.01}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.bank);
        finish_final_on_screen(phase_final_timeout, c.score, c.bank);
        al_set_clipping_rectangle(0, 0, 200, 40);  // draw only the counter's corner: the frames stay quick
        std::string result = "Twoja wygrana to:  " + std::to_string(c.score) + "  zł";
        auto frame_with = [&](const char* count) {
            return scene_with([=] {
                counter(count, 1);
                result_panel(result.c_str());
                counter(count, 1);
            });
        };
        ALLEGRO_BITMAP *nine = nullptr, *eight = nullptr;
        double start = -1;
        int nines = 0, eights = 0;
        sim_on_flip([&] {
            if (start < 0 && game_phase == phase_final) {  // the scene in the ending's look
                start = sim_clock();
                nine = frame_with("gw: 9");
                eight = frame_with("gw: 8");
            }
            if (start < 0 || sim_clock() > start + c.change + 1.0) return;
            double from_change = sim_clock() - (start + c.change);
            if (std::abs(from_change) < 0.002) return;
            bool before = from_change < 0;
            EXPECT_EQ(differing_pixels(sim_screen(), before ? nine : eight, 0, 0, 200, 40), 0)
                << (sim_clock() - start) << " s after the band";
            (before ? nines : eights)++;
        });
        sim_key(12.0, ALLEGRO_KEY_N, 'n');
        show_final_result(5);
        sim_on_flip(nullptr);
        EXPECT_GT(nines, 100);
        EXPECT_GT(eights, 20);
        al_destroy_bitmap(nine);
        al_destroy_bitmap(eight);
    }
}
