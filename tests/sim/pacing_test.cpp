// Frames on a schedule: a screen that waits shows no new frames while nothing on it changes,
// and the animations keep their length when every frame is slow to draw.
#include "turn_fixture.h"

#include "core/pace.h"
#include "final/result.h"
#include "shell/main_loop.h"

#include <vector>

namespace {

long flips_while(double until) {
    long before = sim_flips();
    while (sim_clock() < until && main_loop_frame()) {
    }
    return sim_flips() - before;
}

}  // namespace

TEST(Pacing, WaitingScreensPresentNoNewFramesWhileNothingChanges) {
    make_sandbox({{"domek", "lampa", "kotek", "rower", "mleko"}, 13});
    sim_start();
    sim_set_deadline(600);
    ASSERT_TRUE(start_up());
    // The opening screen: its first frame, then nothing for 20 s.
    EXPECT_EQ(flips_while(sim_clock() + 20.0), 1);
    EXPECT_EQ(flips_while(sim_clock() + 20.0), 0);
    // A mouse over a button lights it: one frame; moving off it: one more.
    sim_mouse(sim_clock() + 1.0, 930, 420, 0);
    sim_mouse(sim_clock() + 2.0, 100, 100, 0);
    EXPECT_EQ(flips_while(sim_clock() + 5.0), 2);
    // Between turns of a running round only the round clock's second changes the screen.
    turn_context.round_running = 1;
    EXPECT_NEAR(flips_while(sim_clock() + 10.0), 10, 1);

    // The ending with no coins and nothing to pay: after the band, one frame until N.
    game_phase = phase_final_timeout;
    player_scores[current_player] = 100;
    bank = 0;
    std::vector<double> times;
    sim_on_flip([&times] { times.push_back(sim_clock()); });
    double start = sim_clock();
    sim_key(start + 20.0, ALLEGRO_KEY_N, 'n');
    show_final_result(mode_final_timeout);
    sim_on_flip(nullptr);
    int after_band = 0;
    for (double t : times) after_band += t > start + 1.0 + 0.6 + 0.01;
    EXPECT_EQ(after_band, 0) << "the band's last frame is the result's first";
    EXPECT_EQ(game_phase, phase_quit);
    EXPECT_GT(sim_clock(), start + 20.0);
}

TEST(Pacing, BonusCountKeepsItsLengthWhenEachFrameIsSlow) {
    boot_with_words();
    lay_board("kotekdomekworekmlekolampaGBDFdkaIay");
    TurnContext& t = turn_context;
    t.round_clock = 10;
    round_number = 4;
    current_player = 1;
    player_scores[1] = 0;
    double enter = type_keys(0.1, "kotek");
    press_enter(enter);
    press_enter(type_keys(enter + 5.0, "haslo a"));
    double bonus_start = -1;
    sim_on_flip([&bonus_start] {
        if (bonus_start < 0 && turn_context.entry_mode == mode_bonus) bonus_start = sim_clock();
        seam_rest(0.03);  // every flip costs 30 ms
    });
    play_one_turn();
    sim_on_flip(nullptr);

    ASSERT_GT(bonus_start, 0);
    // 35 steps of 0.04 s, 115 of 0.02 s, then a second's pause: however slow the frames
    EXPECT_NEAR(sim_clock() - bonus_start, 35 * 0.04 + 115 * 0.02 + 1.0, 0.05);
    EXPECT_EQ(player_scores[1], 5 + 150);
    EXPECT_EQ(empty_tiles(), 35);
    EXPECT_EQ(round_results[4], 2);
}

TEST(Pacing, PayoutKeepsItsLengthWhenEachFrameIsSlow) {
    boot_with_words();
    game_phase = phase_final_won;
    current_player = 1;
    player_scores[1] = 900;
    bank = 300;
    double payout_start = -1, payout_end = -1;
    sim_on_flip([&] {
        if (payout_start < 0 && game_phase == phase_final) payout_start = sim_clock();
        if (payout_end < 0 && payout_start >= 0 && bank == 0) payout_end = sim_clock();
        seam_rest(0.03);  // every flip costs 30 ms
    });
    sim_key(8.0, ALLEGRO_KEY_N, 'n');
    show_final_result(0);
    sim_on_flip(nullptr);

    // a unit every 0.01 s from the first frame after the band: 3 s for 300
    ASSERT_GT(payout_end, 0);
    EXPECT_NEAR(payout_end - payout_start, 299 * 0.01, 0.07);  // seen at the next frame: 33 ms + 30 ms
    EXPECT_EQ(player_scores[1], 1200);
    EXPECT_EQ(bank, 0);
}

// The quit fade and the new game's fade leave the screen as dark as all their steps would,
// whether each step has a frame of its own or slow frames show several steps at once.
TEST(Pacing, FadesDarkenAsAllTheirStepsHoweverSlowTheFrames) {
    make_sandbox({{"domek", "lampa", "kotek", "rower", "mleko"}, 13});
    sim_start(16, 16);
    sim_set_deadline(600);
    boot_game();
    struct Case { const char* what; int count; double length; float (*alpha)(int); int sx, sy, size; } cases[] = {
        {"quit fade", 50, 0.005, [](int) { return 10 / 255.0f; }, 60, 80, 5},
        {"new game's fade", 44, 0.01, [](int i) { return i / 255.0f; }, 80, 80, 10},
    };
    for (const Case& c : cases)
        for (double flip_cost : {0.0, 0.03}) {
            SCOPED_TRACE(std::string(c.what) + (flip_cost > 0 ? ", slow frames" : ""));
            float kept = 1;
            for (int i = 0; i < c.count; i++) kept *= 1 - c.alpha(i);
            al_set_target_bitmap(sim_screen());
            al_clear_to_color(al_map_rgb(255, 255, 255));
            sim_on_flip([flip_cost] { seam_rest(flip_cost); });
            double start = sim_clock();
            run_fade(c.count, c.length, c.alpha, c.sx, c.sy, c.size);
            sim_on_flip(nullptr);
            unsigned char r, g, b;
            al_unmap_rgb(al_get_pixel(sim_screen(), 8, 8), &r, &g, &b);
            EXPECT_NEAR(r, 255 * kept, 3);
            // at most one frame late: the last frame shows the steps that fell due with it
            EXPECT_NEAR(sim_clock() - start, c.count * c.length, present_interval + flip_cost + 0.002);
        }
}
