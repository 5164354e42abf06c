// Screens whose look is the behaviour, held against reference points of the real art drawn at
// full size: the final's wash, the fade before the final, the help screens' lines and the band
// that closes the final. Each expected colour is worked out from what lay under it.
#include "board/scene.h"
#include "core/seam.h"
#include "core/state.h"
#include "final/qualify.h"
#include "final/result.h"
#include "harness/drawn.h"
#include "harness/sim.h"
#include "ui/help.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <utility>
#include <vector>

namespace {

struct Rgb {
    int r, g, b;
};

Rgb rgb_at(int x, int y) {
    unsigned char r, g, b;
    al_unmap_rgb(al_get_pixel(sim_screen(), x, y), &r, &g, &b);
    return {r, g, b};
}

int light(const Rgb& c) { return c.r + c.g + c.b; }

void boot_full_size() {
    make_sandbox({{"domek", "lampa", "kotek", "rower", "mleko"}, 13});
    sim_start(1024, 768);
    sim_set_deadline(600);
    boot_game();
    draw_pixels_on_screen(true);
}

// The pixels of some points at every flip.
struct Watch {
    std::vector<std::pair<int, int>> points;
    std::vector<std::vector<Rgb>> frames;
    std::vector<double> times;
    void start() {
        sim_on_flip([this] {
            times.push_back(sim_clock());
            std::vector<Rgb> f;
            for (auto& p : points) f.push_back(rgb_at(p.first, p.second));
            frames.push_back(f);
        });
    }
};

}  // namespace

// The final's scene lies under a green-grey wash of the sprite sheet's plain patch, except where
// its panels are drawn again from the background: a wash point is the rounds' pixel with the
// patch's tint laid over it.
TEST(ScreenReference, TheFinalsWashTintsTheSceneAroundItsPanels) {
    boot_full_size();
    const std::pair<int, int> wash_points[] = {{5, 5}, {1015, 300}, {600, 740}, {900, 620}};
    const std::pair<int, int> panel_points[] = {{120, 300}, {540, 30}};  // the left panel, the board's frame
    draw_scene(mode_word, 0);
    std::map<std::pair<int, int>, Rgb> rounds;
    for (auto& p : wash_points) rounds[p] = rgb_at(p.first, p.second);
    for (auto& p : panel_points) rounds[p] = rgb_at(p.first, p.second);
    unsigned char pr, pg, pb;
    al_unmap_rgb(al_get_pixel(sprite_sheet, 102, 82), &pr, &pg, &pb);  // the plain patch the wash stretches

    game_phase = phase_final;
    draw_scene(mode_word, 0);
    for (auto& p : wash_points) {
        const Rgb& under = rounds[p];
        // the patch tinted (30, 50, 30) and laid at alpha 50 of 255 over what the rounds show there
        double keep = 1 - 50 / 255.0;
        Rgb expected = {(int)std::lround(pr * 30 / 255.0 + under.r * keep), (int)std::lround(pg * 50 / 255.0 + under.g * keep),
                        (int)std::lround(pb * 30 / 255.0 + under.b * keep)};
        Rgb seen = rgb_at(p.first, p.second);
        EXPECT_NEAR(seen.r, expected.r, 3) << p.first << "," << p.second;
        EXPECT_NEAR(seen.g, expected.g, 3) << p.first << "," << p.second;
        EXPECT_NEAR(seen.b, expected.b, 3) << p.first << "," << p.second;
    }
    for (auto& p : panel_points) {
        Rgb seen = rgb_at(p.first, p.second), under = rounds[p];
        EXPECT_NEAR(light(seen), light(under), 6) << "a panel is washed over at " << p.first << "," << p.second;
    }
}

// After the finalist's announcement the whole screen fades nearly to black (80 steps of black
// at alpha 10) before the final's board is built up.
TEST(ScreenReference, TheScreenFadesToNearBlackBeforeTheFinal) {
    boot_full_size();
    round_number = 12;
    player_scores[1] = 40;
    draw_scene(mode_word, 0);
    draw_board();
    seam_flip();
    Watch watch;
    watch.points = {{150, 660}, {400, 45}, {1000, 100}, {540, 500}};  // a panel, the hint line, the logo's side, under the board
    std::vector<int> before;
    for (auto& p : watch.points) before.push_back(light(rgb_at(p.first, p.second)));
    watch.start();
    int running = 0;
    start_round(&running);
    sim_on_flip(nullptr);
    ASSERT_EQ(game_phase, phase_final);
    // The darkest frame at each point: the fade's last, before the build-up draws the scene again.
    for (size_t k = 0; k < watch.points.size(); k++) {
        int darkest = INT32_MAX;
        for (auto& f : watch.frames) darkest = std::min(darkest, light(f[k]));
        EXPECT_LE(darkest, before[k] / 10 + 6) << "no fade at " << watch.points[k].first << "," << watch.points[k].second
                                               << " (from " << before[k] << ")";
    }
}

// The rules' lines start at x 240, 25 px apart from y 93, and the information's lines are
// centred on x 530: each line's text lies in its own band, none in the gaps between them.
TEST(ScreenReference, TheHelpScreensLinesStandInTheirPlaces) {
    struct Screen {
        void (*show)(int, int, int);
        std::vector<int> line_tops;
        int left, right;  // where every line's text lies
        bool centred;
    } screens[] = {
        {show_rules_screen, {93, 118, 143, 168, 193, 418, 518, 578, 678}, 240, 850, false},
        {show_info_screen, {190, 215, 252, 277, 314, 451}, 210, 850, true},
    };
    for (const Screen& s : screens) {
        boot_full_size();
        sim_mouse(0, 930, 470, 0);  // a click already let go: one frame of the screen
        s.show(mode_word, 0, 0);
        // text: pixels much lighter or more saturated than the dim panel under them
        auto texty = [](const Rgb& c) { return std::max({c.r, c.g, c.b}) > 110; };
        auto count_in = [&](int x0, int x1, int y0, int y1) {
            int n = 0;
            for (int y = y0; y <= y1; y++)
                for (int x = x0; x <= x1; x++) n += texty(rgb_at(x, y));
            return n;
        };
        for (int top : s.line_tops) {
            SCOPED_TRACE(top);
            EXPECT_GT(count_in(s.left, s.right, top + 4, top + 14), 400) << "no line at y " << top;
            // Accents start 4 px below a line's top and the line above ends over it: the gap holds
            // at most a stray pixel of a tail or of the game under the panel.
            EXPECT_LT(count_in(s.left, s.right, top - 1, top + 3), 40) << "text in the gap above the line at y " << top;
            if (!s.centred) {
                EXPECT_GT(count_in(240, 252, top + 4, top + 14), 0) << "the line does not start at x 240";
                EXPECT_EQ(count_in(225, 237, top, top + 20), 0) << "the line starts left of x 240";
            } else {
                int left = count_in(210, 529, top + 4, top + 14), right = count_in(530, 850, top + 4, top + 14);
                EXPECT_NEAR(left, right, (left + right) / 4 + 10) << "the line is not centred on x 530";
            }
        }
    }
}

// The final closes with a dark band that opens from y 270 over the board's width: 60 steps of
// black, step i over 2i rows at alpha i/3. A row's darkness is what the steps covering it leave.
TEST(ScreenReference, TheBandThatClosesTheFinalDarkensFromTheMiddle) {
    boot_full_size();
    game_phase = phase_final_timeout;
    for (int i = 0; i < 35; i++) board_letters[i] = i % 26;  // tiles on the board: light to darken
    draw_scene(mode_word, 0);
    draw_board();
    seam_flip();
    Watch watch;
    watch.points = {{540, 270}, {540, 250}, {540, 290}, {540, 225}, {540, 205}, {250, 270}, {830, 270}};
    std::vector<Rgb> before;
    for (auto& p : watch.points) before.push_back(rgb_at(p.first, p.second));
    watch.start();
    double start = sim_clock();
    sim_key(start + 1.8, ALLEGRO_KEY_N);  // no new game: the ending is over
    show_final_result(mode_word);
    sim_on_flip(nullptr);
    // The band's 60 steps of 0.01 s follow a second's pause; the ending's first frame comes after.
    size_t last = 0;
    while (last + 1 < watch.times.size() && watch.times[last + 1] < start + 1.6 - 0.001) last++;
    ASSERT_GT(watch.times[last], start + 1.5);
    for (size_t k = 0; k < watch.points.size(); k++) {
        int x = watch.points[k].first, y = watch.points[k].second;
        double keep = 1;
        if (x >= board_origin_x && x < board_origin_x + 560)
            for (int i = 0; i < 60; i++)
                if (y >= 270 - i && y < 270 + i) keep *= 1 - (i / 3) / 255.0;
        const Rgb& seen = watch.frames[last][k];
        EXPECT_NEAR(light(seen), light(before[k]) * keep, 10 + light(before[k]) * 0.03)
            << "at " << x << "," << y << ": from " << light(before[k]) << ", expected x" << keep;
    }
}
