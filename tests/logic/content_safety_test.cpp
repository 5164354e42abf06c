// What a damaged or unusual media folder does: big pictures, missing sounds, a link at the
// plain word list, and the messages that name what is missing.
#include "content/puzzles.h"
#include "content/words.h"
#include "core/media.h"
#include "core/state.h"
#include "harness/sim.h"
#include "shell/main_loop.h"

#include <allegro5/allegro_image.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

// Root of the source tree, given by the build; the sound test links the real sound files from its
// media folder.
static const std::string source_dir = ODSLONA_SOURCE_DIR;
static const std::string start_home = getenv("HOME") ? getenv("HOME") : "";  // the test HOME, before any test moves it

// Reads one pixel of a bitmap as 8-bit red, green and blue, dropping alpha.
static void rgb_at(ALLEGRO_BITMAP* b, int x, int y, unsigned char& r, unsigned char& g, unsigned char& bl) {
    al_unmap_rgb(al_get_pixel(b, x, y), &r, &g, &bl);
}

// Each case saves a red-and-blue JPEG of one size as puzzle 0's picture and expects load_puzzle to
// give 560 x 400 every time, whether the file is larger (2400 x 1800), the same or smaller (300 x
// 200).
TEST(ContentSafety, PictureOfAnotherSizeIsFittedToTheFrameAtLoad) {
    make_sandbox({{"domek"}, 13});
    sim_start();
    boot_game();
    // The return value is ignored, so a folder left from an earlier run does no harm.
    mkdir("media/obrazki", 0755);
    // Left half red, right half blue: fitted to the frame, the halves on their sides.
    struct Case { int w, h, expect_w, expect_h; } cases[] = {{2400, 1800, 560, 400}, {560, 400, 560, 400}, {300, 200, 560, 400}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.w) + " x " + std::to_string(c.h));
        // Set before creating the bitmap, so the picture is drawn and saved as a memory bitmap.
        al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
        ALLEGRO_BITMAP* big = al_create_bitmap(c.w, c.h);
        al_set_target_bitmap(big);
        al_clear_to_color(al_map_rgb(10, 10, 220));
        // The clip limits the second clear to the left half, e.g. columns 0 to 1199 of 2400; the
        // right half keeps the blue.
        al_set_clipping_rectangle(0, 0, c.w / 2, c.h);
        al_clear_to_color(al_map_rgb(220, 10, 10));
        // JPEG is lossy, so the colour checks below use a threshold of 180 rather than the exact
        // 220.
        ASSERT_TRUE(al_save_bitmap("media/obrazki/0.jpg", big));
        al_destroy_bitmap(big);
        load_puzzle(0);
        ASSERT_NE(picture, nullptr);
        EXPECT_EQ(al_get_bitmap_width(picture), c.expect_w);
        EXPECT_EQ(al_get_bitmap_height(picture), c.expect_h);
        unsigned char r, g, b;
        // Samples are taken 5 pixels in from each side at mid-height, away from the middle where
        // the halves blend; for 560 x 400 these are (5, 200) and (555, 200).
        rgb_at(picture, 5, c.expect_h / 2, r, g, b);
        EXPECT_GT(r, 180);
        rgb_at(picture, c.expect_w - 5, c.expect_h / 2, r, g, b);
        EXPECT_GT(b, 180);
    }
}

// Eleven sound slots, s0 to s10: s5 is absent, s6 holds text, and each other slot is a link to the
// real file in the source tree.
TEST(ContentSafety, MissingOrBrokenSoundIsSkippedWithOneLine) {
    make_sandbox({{"domek"}, 13});
    // unlink removes media/samp only if the sandbox made it as a link or file, so the mkdir below
    // makes a real folder this test fills.
    unlink("media/samp");
    mkdir("media/samp", 0755);
    for (int k = 0; k < 11; k++) {
        std::string name = "s" + std::to_string(k) + ".ogg";
        if (k == 5) continue;                                                         // missing
        if (k == 6) { std::ofstream("media/samp/" + name) << "not a sound"; continue; }  // broken
        ASSERT_EQ(symlink((source_dir + "/media/samp/" + name).c_str(), ("media/samp/" + name).c_str()), 0);
    }
    // HOME and PULSE_SERVER are put back because another test may have pointed them at a missing
    // sound device.
    setenv("HOME", start_home.c_str(), 1);
    unsetenv("PULSE_SERVER");
    sim_start();
    // Capture covers only boot_game, so the line count below counts only the messages written
    // while loading.
    testing::internal::CaptureStderr();
    boot_game();
    std::string said = testing::internal::GetCapturedStderr();
    // The checks need a working device; without one the samples tell nothing.
    if (!sound_on) GTEST_SKIP() << "no sound came up (an earlier test took the device away)";
    // Exactly slots 5 and 6 must be null, and every other slot must be loaded.
    for (int k = 0; k < 11; k++) EXPECT_EQ(samples[k] == nullptr, k == 5 || k == 6) << k;
    EXPECT_NE(said.find("media/samp/s5.ogg"), std::string::npos) << said;
    EXPECT_NE(said.find("media/samp/s6.ogg"), std::string::npos) << said;
    // One line each for s5 and s6 and nothing else.
    EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 2) << said;
    play_sound(sound_final_won, 1.0f, 1.0f);  // the missing one is simply not heard
    play_sound(sound_timeout, 1.0f, 1.0f);
    stop_sounds();
}

// Both the list and its temporary name are links before load_words runs; afterwards the list must
// be a regular file, and neither link's target may be written.
TEST(ContentSafety, LinkAtThePlainWordListIsReplacedNotFollowed) {
    make_sandbox({{"domek", "lampa"}, 13});
    std::ofstream("victim.txt") << "keep me";
    // A relative link target resolves from the link's folder, media, so it points at victim.txt in
    // the working folder.
    ASSERT_EQ(symlink("../victim.txt", "media/pxx.txt"), 0);
    ASSERT_EQ(symlink("../victim2.txt", "media/pxx.txt.tmp"), 0);  // a stale temporary, or a planted one
    // Reset so the count checked below comes from this load alone.
    word_count = 0;
    load_words();
    EXPECT_EQ(read_text("victim.txt"), "keep me");
    // victim2.txt would exist if the temporary had been written through its link.
    EXPECT_NE(access("victim2.txt", F_OK), 0);
    struct stat st;
    ASSERT_EQ(lstat("media/pxx.txt", &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(read_text("media/pxx.txt"), "domekqlampaq");
    EXPECT_NE(lstat("media/pxx.txt.tmp", &st), 0);
    EXPECT_EQ(word_count, 3);
}

TEST(ContentSafety, BrokenInstallIsNamedBeforeTheTitle) {
    struct Case { const char* remove; const char* empty; const char* message; } cases[] = {
        {"media/bazaH.txt", nullptr, "cannot read media/bazaH.txt"},
        {"media/data.txt", nullptr, "cannot read media/data.txt"},
        {nullptr, "media/data.txt", "media/data.txt is empty"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        make_sandbox({{"domek", "lampa"}, 13});
        // Only one of remove and empty is set per case; truncating through a temporary ofstream
        // leaves an empty file.
        if (c.remove) std::remove(c.remove);
        if (c.empty) std::ofstream(c.empty, std::ios::trunc);
        sim_start();
        // Zeroed so counts left by earlier tests cannot hide the broken file.
        puzzle_count = word_count = 0;
        testing::internal::CaptureStderr();
        EXPECT_FALSE(start_up());
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_NE(said.find(c.message), std::string::npos) << said;
        // Neither of these other complaints may follow the one that names the file.
        EXPECT_EQ(said.find("five-letter"), std::string::npos) << said;
        EXPECT_EQ(said.find("holds 1 puzzles"), std::string::npos) << said;
        // Less than one simulated second has passed, so the eight-second title has not run before
        // start_up gives up.
        EXPECT_LT(sim_clock(), 1.0) << "the eight-second title ran first";
    }
}
