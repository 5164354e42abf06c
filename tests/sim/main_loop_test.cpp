// The frame driver between turns: Escape, the one display switch, the round clock, the phase dispatch.
#include "core/media.h"
#include "core/paths.h"
#include "core/seam.h"
#include "core/state.h"
#include "harness/drawn.h"
#include "harness/sim.h"
#include "shell/main_loop.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

static const std::vector<std::string> fixture_words = {"domek", "lampa", "kotek", "rower", "mleko"};

// Boots a game in a fresh sandbox, then rests the virtual clock until t, so that keys scripted
// from t on reach the main loop between turns; the fatal ASSERTs here only return from this
// helper, so the calling test goes on.
static void start_game_at(double t) {
    make_sandbox({fixture_words, 13});
    sim_start();
    sim_set_deadline(3600);
    ASSERT_TRUE(start_up());
    // the title's time has passed; script from t on
    ASSERT_LE(sim_clock(), t);
    // The rest is the gap left after the boot: a boot that ends at 18.5 s with t = 20 rests 1.5 s.
    seam_rest(t - sim_clock());
}

TEST(MainLoop, EscapeThenTEndsTheProgramWithTheBankSavedAndPicGone) {
    make_sandbox({fixture_words, 13});
    sim_start();
    // Quitting is scripted at 30 s, and the clock checks below let it take less than one more
    // second.
    sim_quit_keys(30.0);
    // A bank of 0 before the run is the value the saved bank file must end with.
    bank = 0;
    EXPECT_EQ(run_game(), 0);
    EXPECT_GE(sim_clock(), 30.0);
    EXPECT_LT(sim_clock(), 31.0);
    EXPECT_EQ(read_text(getenv("XDG_DATA_HOME") + std::string("/odslona/bank.txt")), "123 0");
    struct stat st;
    // A failing stat means pic.png no longer exists once the program has ended.
    EXPECT_NE(stat("pic.png", &st), 0);
    EXPECT_EQ(read_text("media/pxx.txt"), "domekqlampaqkotekqrowerqmlekoq");
}

TEST(MainLoop, TooLittleContentStopsBeforeTheGameLoop) {
    struct Case { std::vector<std::string> words; int puzzles; } cases[] = {
        {fixture_words, 12}, {{"dom", "kot", "żółw", "krzesło"}, 13}, {{}, 13}};
    for (const Case& c : cases) {
        make_sandbox({c.words, c.puzzles});
        sim_start();
        // Both counts are zeroed, so that nothing an earlier case loaded is carried into this one.
        puzzle_count = word_count = 0;
        // Each case lacks content, either one puzzle short or too few usable words, so run_game
        // returns 1 instead of entering the loop.
        EXPECT_EQ(run_game(), 1);
    }
}

TEST(MainLoop, F11SwitchesToFullScreenAndBackKeepingTheGameAndRemembersIt) {
    start_game_at(20.0);
    bank = 4500;
    player_scores[1] = 33;
    sim_key(20.0, ALLEGRO_KEY_F11, 0, 0.3);
    sim_key(21.0, ALLEGRO_KEY_F11, 0, 0.3);
    // The sheet's width is kept rather than its pointer, because a reloaded sheet can reuse the
    // old address.
    int sheet_width = al_get_bitmap_width(sprite_sheet);
    long flips = sim_flips();
    // Frames run until 21 s or until a frame reports that the loop should end.
    while (sim_clock() < 21.0 && main_loop_frame()) {
    }
    EXPECT_GT(sim_flips() - flips, 10) << "the switch fades the screen out";
    EXPECT_TRUE(full_screen_now);
    EXPECT_NE(read_text(settings_file()).find("fullscreen = yes"), std::string::npos);
    flips = sim_flips();
    while (sim_clock() < 22.0 && main_loop_frame()) {
    }
    // the second F11 goes back to a window, fading out as well
    EXPECT_GT(sim_flips() - flips, 10);
    EXPECT_FALSE(full_screen_now);
    EXPECT_NE(read_text(settings_file()).find("fullscreen = no"), std::string::npos);
    // the media came back (a reloaded sheet may well land at the old address)
    ASSERT_NE(sprite_sheet, nullptr);
    EXPECT_EQ(al_get_bitmap_width(sprite_sheet), sheet_width);
    EXPECT_EQ(player_scores[1], 33);
    EXPECT_EQ(read_text(getenv("XDG_DATA_HOME") + std::string("/odslona/bank.txt")), "123 4500");
}

TEST(MainLoop, RoundClockRunsOnlyWhileARoundRuns) {
    start_game_at(20.0);
    TurnContext& t = turn_context;
    // A round clock of 7 with no round running must fall to 0 by 25 s.
    t.round_clock = 7;
    while (sim_clock() < 25.0) main_loop_frame();
    EXPECT_EQ(t.round_clock, 0);  // held at 0 between rounds
    t.round_running = 1;
    // Ticks count from this moment: about 5.2 s of frames to 30.2 s give 5 whole seconds, and the
    // extra 0.2 s absorbs the drift.
    t.last_tick = sim_clock();
    while (sim_clock() < 30.2) main_loop_frame();  // each second drifts by a part of a frame
    EXPECT_EQ(t.round_clock, 5);
}

TEST(MainLoop, PhaseDispatch) {
    start_game_at(20.0);
    TurnContext& t = turn_context;
    current_player = 3;
    t.entry_mode = 3;
    t.round_running = 1;
    // With entry_mode 3 and a round running, a single frame resets the player and stops the round.
    ASSERT_TRUE(main_loop_frame());
    EXPECT_EQ(current_player, 0);
    EXPECT_EQ(t.round_running, 0);

    game_phase = phase_new_game;
    t.entry_mode = 2; t.turn_clock = 50; t.letter_count = 4; t.round_running = 1;
    misses_in_row = 2; round_number = 13; current_player = 2; bank = 77;
    ASSERT_TRUE(main_loop_frame());
    EXPECT_EQ(game_phase, phase_rounds);
    // A single sum stands for all four turn fields going back to 0 in the new game.
    EXPECT_EQ(t.entry_mode + t.turn_clock + t.letter_count + t.round_running, 0);
    EXPECT_EQ(misses_in_row + round_number + current_player, 0);
    // The bank is the one value that a new game leaves as it was.
    EXPECT_EQ(bank, 77);

    game_phase = phase_quit;
    // In phase_quit, the frame returns false, which ends the loop.
    EXPECT_FALSE(main_loop_frame());
}

TEST(MainLoop, QuitButtonAsksFirstAndTEndsTheLoop) {
    start_game_at(20.0);
    // The click lands on the quit button, and the T at 21 s answers the question it opens.
    sim_mouse(20.5, 930, 510, 1);
    sim_key(21.0, ALLEGRO_KEY_T, 't');
    int frames = 0;
    while (main_loop_frame()) frames++;
    EXPECT_TRUE(shown(ever_drawn(), "Zakończyć grę? T / N"));
    EXPECT_LT(sim_clock(), 21.1);
    EXPECT_GT(frames, 0);
}

TEST(MainLoop, SwitchKeepsThePictureEvenWhenPicPngCannotBeWritten) {
    // Each run takes the same switch, once with pic.png writable and once with its path blocked.
    for (bool writable : {true, false}) {
        start_game_at(20.0);
        if (!writable) {
            mkdir("pic.png", 0755);  // a folder that is not empty cannot become the picture file
            mkdir("pic.png/x", 0755);
        }
        al_set_target_bitmap(picture);
        // The picture is painted a single colour, so one sampled pixel shows whether it survived
        // the reload.
        al_clear_to_color(al_map_rgb(10, 200, 30));
        seam_target_screen();
        sim_key(20.0, ALLEGRO_KEY_F11, 0, 0.3);
        while (sim_clock() < 21.0) main_loop_frame();
        unsigned char r, g, b;
        al_unmap_rgb(al_get_pixel(picture, 280, 200), &r, &g, &b);
        EXPECT_NEAR(g, 200, 3) << (writable ? "through pic.png" : "from memory");
        EXPECT_NEAR(r, 10, 3);
    }
}
