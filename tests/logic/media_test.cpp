// The media files load through Allegro, sound comes up on the null device, and a machine
// without a working sound device plays silently instead of aborting.
#include "core/media.h"
#include "core/state.h"
#include "harness/sim.h"

#include <allegro5/allegro_acodec.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>
#include <string>

TEST(Media, EverySampleDecodesAndPlaysOnTheNullDevice) {
    make_sandbox({{"domek"}, 13});
    sim_start();
    boot_game();
    ASSERT_TRUE(sound_on) << "the test HOME's .asoundrc routes sound to ALSA's null device";
    for (int k = 0; k < 11; k++) {
        ASSERT_NE(samples[k], nullptr) << "s" << k << ".ogg";
        EXPECT_GT(al_get_sample_length(samples[k]), 0u) << "s" << k << ".ogg";
    }
    play_sound(9, 0.4f, 1.0f, ALLEGRO_PLAYMODE_LOOP);
    play_sound(1, 0.7f, 1.0f);
    stop_sounds();
    EXPECT_EQ(al_get_bitmap_width(spin_sprite), 66);
    EXPECT_EQ(al_get_bitmap_width(scene_buffer), 1024);
    EXPECT_EQ(al_get_bitmap_width(picture), 560);
    EXPECT_GE(al_get_bitmap_width(letter_sheet), 2275);
    EXPECT_GE(al_get_bitmap_height(letter_sheet), 140);
    EXPECT_EQ(al_get_bitmap_width(background), 1024);
    EXPECT_EQ(al_get_bitmap_height(background), 768);
    for (int i = 0; i < 35; i++) EXPECT_EQ(board_letters[i], 99);
}

// Sound comes up once per process, so this runs in a fresh copy of the test program.
static void boot_without_a_sound_device() {
    make_sandbox({{"domek"}, 13});
    std::string home = std::string(getenv("XDG_DATA_HOME")) + "/home";
    mkdir(home.c_str(), 0755);
    std::ofstream(home + "/.asoundrc") << "pcm.!default { type hw card 42 }\n";
    setenv("HOME", home.c_str(), 1);
    setenv("PULSE_SERVER", "unix:/nonexistent", 1);
    sim_start();
    boot_game();
    play_sound(4, 1.0f, 1.0f);  // must neither abort nor crash, with sound or without
    play_sound(9, 0.6f, 1.0f, ALLEGRO_PLAYMODE_LOOP);
    stop_sounds();
    bool failed = sound_on;
    remove_sandboxes();
    std::_Exit(failed ? 2 : 0);
}

TEST(Media, NoSoundDeviceMeansSilentPlay) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(boot_without_a_sound_device(), ::testing::ExitedWithCode(0), "");
}

TEST(Media, MagentaBecomesTransparent) {
    make_sandbox({{"domek"}, 13});
    sim_start();
    boot_game();
    bool found_clear = false;
    for (int x = 0; x < al_get_bitmap_width(sprite_sheet) && !found_clear; x++) {
        ALLEGRO_COLOR c = al_get_pixel(sprite_sheet, x, 95);
        unsigned char r, g, b, a;
        al_unmap_rgba(c, &r, &g, &b, &a);
        EXPECT_FALSE(r == 255 && g == 0 && b == 255 && a == 255) << "magenta left at " << x;
        if (a == 0) found_clear = true;
    }
    EXPECT_TRUE(found_clear);
}
