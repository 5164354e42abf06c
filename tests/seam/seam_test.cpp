// The seam as the game has it (seam_allegro.cpp), under a real X server with keys sent through
// XTest: a rest that waits for a key ends when the key comes, the turn's queue sees only what
// comes after it opens, a tap between two polls is not lost, a frame drawn in parts over the
// last one shows both, and full screen without a window manager covers the screen.
#include "core/seam.h"
#include "core/state.h"
#include "seam/xserver.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>
#include <vector>

namespace {

class Seam : public ::testing::Test {
  protected:
    void SetUp() override {
        open_test_screen(0);
        ASSERT_NE(display, nullptr);
        settle();
    }
    void TearDown() override {
        seam_close_key_queue();
        close_test_screen();
        unsetenv("ODSLONA_DISCARDED_FRAMES");
    }
    // Lets the library take in what the X server has sent so far (focus, exposure, keys).
    static void settle() {
        wait_for_x();
        al_rest(0.2);
    }
};

// A key sent by another hand after `after` seconds; the moment it went out is kept.
struct LaterKey {
    double sent = 0;
    std::thread hand;
    LaterKey(const char* name, double after) {
        hand = std::thread([this, name, after] {
            std::this_thread::sleep_for(std::chrono::duration<double>(after));
            sent = seam_now();
            send_key(name, true);
        });
    }
    ~LaterKey() {
        if (hand.joinable()) hand.join();
    }
};

std::vector<ALLEGRO_EVENT> events_within(double seconds, size_t wanted) {
    std::vector<ALLEGRO_EVENT> got;
    double end = seam_now() + seconds;
    ALLEGRO_EVENT e;
    while (got.size() < wanted && seam_now() < end) {
        if (seam_next_key_event(&e)) got.push_back(e);
        else al_rest(0.01);
    }
    return got;
}

}  // namespace

// A turn waiting for the player rests until its next tick or a key, whichever comes first: the
// key must end the rest at once, not at the tick.
TEST_F(Seam, ARestUntilAKeyEndsWhenTheKeyComes) {
    seam_open_key_queue();
    double start = seam_now(), ended, sent;
    {
        LaterKey key("a", 0.2);
        seam_rest_until(start + 1, true);
        ended = seam_now();
        key.hand.join();
        sent = key.sent;
    }
    EXPECT_GE(ended, sent - 0.01) << "the rest ended before the key";
    // A loaded machine may take a while to pass the key on; a rest that missed it lasts 0.8 s more.
    EXPECT_LT(ended - sent, 0.3) << "the rest went on " << ended - sent << " s after the key";
    ALLEGRO_EVENT e = {};
    ASSERT_TRUE(seam_next_key_event(&e)) << "the key that ended the rest is not in the queue";
    EXPECT_EQ(e.type, ALLEGRO_EVENT_KEY_DOWN);
    EXPECT_EQ(e.keyboard.keycode, ALLEGRO_KEY_A);
    EXPECT_EQ(e.keyboard.unichar, 0);
    std::vector<ALLEGRO_EVENT> character = events_within(2, 1);  // it may follow a moment later
    ASSERT_EQ(character.size(), 1u);
    EXPECT_EQ(character[0].type, ALLEGRO_EVENT_KEY_CHAR);
    EXPECT_EQ(character[0].keyboard.unichar, 'a');
    send_key("a", false);
    settle();
}

// A rest that does not wait for keys, and any rest between turns (the queue closed, filling
// unread), lasts its whole time whatever is typed.
TEST_F(Seam, RestsThatDoNotWaitForKeysLastTheirTime) {
    struct Case {
        bool queue_open, until_key;
    } cases[] = {{true, false}, {false, true}};
    for (const Case& c : cases) {
        seam_open_key_queue();
        if (!c.queue_open) seam_close_key_queue();
        double start = seam_now();
        {
            LaterKey key("b", 0.1);
            seam_rest_until(start + 0.6, c.until_key);
        }
        double lasted = seam_now() - start;
        send_key("b", false);
        EXPECT_GE(lasted, 0.59) << "queue open " << c.queue_open << ", until a key " << c.until_key;
        settle();
    }
}

// The turn's queue sees only what comes after it opens; each key brings its press (no
// character), its character and its release (no character), in that order.
TEST_F(Seam, TheTurnsQueueSeesOnlyWhatComesAfterItOpens) {
    seam_open_key_queue();
    seam_close_key_queue();
    tap_key("c");  // between turns: the queue fills unread
    settle();
    seam_open_key_queue();
    ALLEGRO_EVENT e = {};
    EXPECT_FALSE(seam_next_key_event(&e)) << "a key from before the queue opened came through";
    tap_key("d");
    std::vector<ALLEGRO_EVENT> got = events_within(5, 3);
    ASSERT_EQ(got.size(), 3u);
    EXPECT_EQ(got[0].type, ALLEGRO_EVENT_KEY_DOWN);
    EXPECT_EQ(got[0].keyboard.unichar, 0);
    EXPECT_EQ(got[1].type, ALLEGRO_EVENT_KEY_CHAR);
    EXPECT_EQ(got[1].keyboard.unichar, 'd');
    EXPECT_EQ(got[2].type, ALLEGRO_EVENT_KEY_UP);
    EXPECT_EQ(got[2].keyboard.unichar, 0);
    for (const ALLEGRO_EVENT& k : got) EXPECT_EQ(k.keyboard.keycode, ALLEGRO_KEY_D);
}

// A tap pressed and let go between two polls (a slow frame) still counts, once.
TEST_F(Seam, ATapBetweenTwoPollsShowsInTheNextPollOnly) {
    ALLEGRO_KEYBOARD_STATE keys;
    seam_poll_keyboard(&keys);
    seam_poll_keyboard(&keys);
    ASSERT_FALSE(al_key_down(&keys, ALLEGRO_KEY_SPACE));
    tap_key("space");
    settle();  // both the press and the release are in before the next poll
    bool seen = false;
    for (int polls = 0; polls < 100 && !seen; polls++) {
        seam_poll_keyboard(&keys);
        seen = al_key_down(&keys, ALLEGRO_KEY_SPACE);
        if (!seen) al_rest(0.02);
    }
    EXPECT_TRUE(seen) << "the tap was lost between two polls";
    seam_poll_keyboard(&keys);
    EXPECT_FALSE(al_key_down(&keys, ALLEGRO_KEY_SPACE)) << "the tap counted twice";
}

// The build-up and the quiet frames draw only what changed over the last frame: what the screen
// shows after such flips holds every part, whether the driver's back buffer keeps the last frame
// or the seam keeps a frame of its own (forced here both ways, and as the check finds it).
TEST_F(Seam, FramesDrawnInPartsOverTheLastShowEveryPart) {
    for (const char* forced : {"", "1", "0"}) {
        close_test_screen();
        if (*forced) setenv("ODSLONA_DISCARDED_FRAMES", forced, 1);
        else unsetenv("ODSLONA_DISCARDED_FRAMES");
        open_test_screen(0);
        ASSERT_NE(display, nullptr);
        if (*forced == '0' && !al_get_display_option(display, ALLEGRO_SWAP_METHOD)) continue;  // a copy not promised

        seam_target_screen();
        al_clear_to_color(al_map_rgb(200, 0, 0));
        seam_flip();
        al_set_clipping_rectangle(100, 100, 50, 50);
        al_clear_to_color(al_map_rgb(0, 200, 0));
        al_reset_clipping_rectangle();
        seam_flip();
        al_set_clipping_rectangle(300, 100, 50, 50);
        al_clear_to_color(al_map_rgb(0, 0, 200));
        al_reset_clipping_rectangle();
        seam_flip();
        wait_for_x();

        int wx, wy;
        window_origin(&wx, &wy);
        EXPECT_EQ(screen_pixel(wx + 20, wy + 20), 0xC80000u) << "the first frame is gone; forced '" << forced << "'";
        EXPECT_EQ(screen_pixel(wx + 125, wy + 125), 0x00C800u) << "the second part is gone; forced '" << forced << "'";
        EXPECT_EQ(screen_pixel(wx + 325, wy + 125), 0x0000C8u) << "the last part is missing; forced '" << forced << "'";
    }
}

// Without a window manager nobody makes a window full screen on request: the seam opens a
// frameless window as big as the screen at its corner, and maps the mouse into the scene.
TEST_F(Seam, FullScreenWithoutAWindowManagerCoversTheScreen) {
    close_test_screen();
    open_test_screen(mode_accepted);  // the full-screen mode
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(al_get_display_width(display), screen_width());
    EXPECT_EQ(al_get_display_height(display), screen_height());
    int wx, wy;
    window_origin(&wx, &wy);
    EXPECT_EQ(wx, 0);
    EXPECT_EQ(wy, 0);
    // The scene is scaled to fit and centred: a point of it is found where the scene has it.
    seam_warp_mouse(1000, 700);
    wait_for_x();
    ALLEGRO_MOUSE_STATE mouse = {};
    for (int polls = 0; polls < 100 && (mouse.x != 1000 || mouse.y != 700); polls++) {
        al_rest(0.02);
        seam_poll_mouse(&mouse);
    }
    EXPECT_NEAR(mouse.x, 1000, 1);
    EXPECT_NEAR(mouse.y, 700, 1);
}
