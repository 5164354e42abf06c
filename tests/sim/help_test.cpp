// The rules and information screens: held open by a mouse button, over a frozen game.
#include "core/media.h"
#include "core/seam.h"
#include "core/state.h"
#include "harness/drawn.h"
#include "harness/sim.h"
#include "shell/main_loop.h"
#include "ui/buttons.h"
#include "ui/help.h"

#include <allegro5/allegro_font.h>

#include <gtest/gtest.h>

#include <climits>
#include <vector>

static const std::vector<std::string> fixture_words = {"domek", "lampa", "kotek", "rower", "mleko"};

static void start_game(int w = 1, int h = 1) {
    make_sandbox({fixture_words, 13});
    sim_start(w, h);
    sim_set_deadline(120);
    boot_game();
}

TEST(Help, AHeldButtonKeepsTheScreenAndItsReleaseClosesItAFrameLater) {
    for (auto show : {show_rules_screen, show_info_screen}) {
        start_game();
        sim_mouse(0.0, 930, 470, 1);
        update_mouse();                  // the main loop's poll that found the press
        sim_mouse(0.2, 500, 300, 4);     // off the button, another mouse button held
        sim_mouse(0.4, 930, 420, 1);     // over the other help button: nothing else opens
        sim_mouse(0.6, 930, 470, 0);     // released
        std::vector<int> polled;         // what the last poll found, at each flip
        sim_on_flip([&] { polled.push_back(mouse_state.buttons); });
        show(0, 42, 0);
        ASSERT_GT(polled.size(), 100u);
        // The poll that first finds the buttons up is answered by one more frame.
        ASSERT_EQ(polled.back(), 0);
        EXPECT_EQ(polled[polled.size() - 2], 0);
        EXPECT_NE(polled[polled.size() - 3], 0);
        EXPECT_GE(sim_clock(), 0.6);
        EXPECT_LT(sim_clock(), 0.61);
        EXPECT_EQ(mouse_buttons, 0);
    }
}

TEST(Help, OpenedFromTheMainLoopEvenByAQuickClickWhileTheRoundClockStands) {
    struct Case { int y; double release; int round_clock_after; } cases[] = {
        {420, 0.005, 7},  // a quick click on "INFO": one frame of the screen
        {470, 2.0, 7},    // "OPIS GRY" held for 2 s: the round clock stays
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.y);
        start_game();
        TurnContext& t = turn_context;
        t.round_running = 1;
        t.round_clock = 7;
        t.last_tick = 0;
        sim_mouse(0.0, 930, c.y, 1);
        sim_mouse(c.release, 930, c.y, 0);
        std::vector<int> clocks;
        sim_on_flip([&] { clocks.push_back(t.round_clock); });
        for (int frame = 0; frame < 2; frame++) ASSERT_TRUE(main_loop_frame());
        int help_frames = (int)clocks.size() - 2;
        // The screen opens in the second frame, at 0.0102 s, and draws a frame every 0.0011 s.
        EXPECT_NEAR(help_frames, std::max(1.0, (c.release - 0.0102) / 0.0011 + 1), 3);
        for (int v : clocks) EXPECT_EQ(v, c.round_clock_after);
        // The first frame afterwards may add the second the screen held back, but no more.
        ASSERT_TRUE(main_loop_frame());
        EXPECT_EQ(t.round_clock, c.round_clock_after + (c.release > 1 ? 1 : 0));
    }
}

// Where the information screen draws its word count line, found by drawing it with two counts.
TEST(Help, InformationScreenShowsTheDatabasesWordCount) {
    start_game(1024, 768);
    sim_mouse(0.0, 100, 100, 0);  // away from the buttons, whose highlight would differ too
    std::vector<ALLEGRO_BITMAP*> shots;
    sim_on_flip([&] { shots.push_back(al_clone_bitmap(sim_screen())); });
    for (int count : {5, 123456}) {
        word_count = count;
        show_info_screen(0, 0, 0);
    }
    ASSERT_EQ(shots.size(), 2u);
    int left = INT_MAX, right = -1, top = INT_MAX, bottom = -1;
    for (int y = 0; y < 768; y++)
        for (int x = 230; x < 1024; x++) {  // left of the panel the scene shows the count too
            unsigned char r1, g1, b1, r2, g2, b2;
            al_unmap_rgb(al_get_pixel(shots[0], x, y), &r1, &g1, &b1);
            al_unmap_rgb(al_get_pixel(shots[1], x, y), &r2, &g2, &b2);
            if (r1 == r2 && g1 == g2 && b1 == b2) continue;
            left = std::min(left, x), right = std::max(right, x);
            top = std::min(top, y), bottom = std::max(bottom, y);
        }
    int width = al_get_text_width(font_bold_20, "Baza zawiera  123456   słów - zajęło to sporo czasu.");
    EXPECT_NEAR(left, 530 - width / 2, 3);
    EXPECT_NEAR(right, 530 + width / 2, 3);
    EXPECT_GE(top, 401);
    EXPECT_LT(bottom, 401 + al_get_font_line_height(font_bold_20));
    for (ALLEGRO_BITMAP* b : shots) al_destroy_bitmap(b);
}

// A button held through a turn does nothing until the turn is over; then the main loop opens its screen.
TEST(Help, AButtonHeldDuringATurnOpensItsScreenOnlyAfterTheTurn) {
    start_game();
    std::srand(3);
    sim_key(0.0, ALLEGRO_KEY_SPACE, ' ', 0.1);
    sim_mouse(0.0, 930, 420, 1);  // held on "INFO" all through the turn
    sim_mouse(1.0, 930, 420, 1);  // back on it after the round's start puts the pointer below the buttons
    sim_mouse(5.5, 930, 420, 0);
    // a word the database does not know ends the turn
    double t = 3.2;  // the turn begins after the round's build-up, at about 3 s
    for (char c : std::string("xyzz")) {
        sim_key(t, ALLEGRO_KEY_A + (c - 'a'), c);
        t += 0.2;
    }
    sim_key(t, ALLEGRO_KEY_ENTER, 13);
    int turn_flips = 0, title_in_turn = 0, title_after = 0;
    sim_on_flip([&] {
        int title = shown(frame_drawn(), "--- Informacje o grze ---", 530, 140, 160, 160, 20);
        turn_flips += sim_queue_open();
        (sim_queue_open() ? title_in_turn : title_after) += title > 0;
    });
    // The turn runs in the first frame; the second frame's poll finds the button.
    ASSERT_TRUE(main_loop_frame());
    EXPECT_EQ(title_after, 0);
    ASSERT_TRUE(main_loop_frame());
    EXPECT_GT(turn_flips, 10);
    EXPECT_EQ(title_in_turn, 0);
    EXPECT_GT(title_after, 300) << "the screen stays from the turn's end until the release at 5.5 s";
    EXPECT_GT(sim_clock(), 5.5);
}

// Every line of both screens lies inside the panel's frame, whose coloured lines take the
// outer 17 pixels of its 670 (x 200 to 870); and the information screen points to the rules.
TEST(Help, EveryLineFitsInsideTheFrame) {
    for (auto show : {show_rules_screen, show_info_screen}) {
        start_game();
        word_count = 8800;
        forget_drawn();
        show(0, 0, 0);
        int lines = 0;
        bool over_panel = false;  // the screen's lines come after the panel's frame
        for (const Drawn& d : ever_drawn()) {
            if (!d.is_text && d.source == sprite_sheet && d.sx == 300 && d.sy == 100) over_panel = true;
            if (!d.is_text || !over_panel) continue;
            if (d.text.rfind("Wasze zdjęcia", 0) == 0) continue;  // a folder's name: scaled to fit as it is drawn
            int w = al_get_text_width(d.font, d.text.c_str());
            float left = d.flags == ALLEGRO_ALIGN_CENTRE ? d.x - w / 2.0f : d.x;
            EXPECT_GE(left, 217) << d.text;
            EXPECT_LE(left + w, 853) << d.text;
            lines++;
        }
        EXPECT_GT(lines, 10);
    }
    EXPECT_TRUE(shown(ever_drawn(), "Zasady gry: przycisk OPIS GRY", 530, 314, 200, 200, 200));
}
