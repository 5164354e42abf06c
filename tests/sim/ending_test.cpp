// The final's ending: the payout of the bank, the answer T / N / Escape, and what a new game resets.
#include "content/bank.h"
#include "core/media.h"
#include "core/seam.h"
#include "core/state.h"
#include "final/result.h"
#include "harness/sim.h"
#include "shell/display.h"
#include "shell/main_loop.h"

#include <allegro5/allegro_font.h>

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

static const std::vector<std::string> fixture_words = {"domek", "lampa", "kotek", "rower", "mleko", "okno"};

// A finished final: player 1 is the finalist, three columns were solved.
static void finish_final(int phase, int score, int bank_amount) {
    make_sandbox({fixture_words, 13});
    sim_start();
    sim_set_deadline(120);
    boot_game();
    game_phase = phase;
    current_player = 1;
    player_scores[0] = 11;
    player_scores[1] = score;
    player_scores[2] = 22;
    bank = bank_amount;
    for (int c = 0; c < 7; c++) final_words[c] = fixture_words[c % 5];
    for (int c = 0; c < 3; c++) {
        final_solved[c] = 1;
        final_entries[c] = fixture_words[c];
    }
    round_number = 13;
}

struct Frame { int phase, score, bank; bool t_down; double at; };

// What the game state is at every flip of the ending.
static std::vector<Frame>& record_frames() {
    static std::vector<Frame> frames;
    frames.clear();
    sim_on_flip([] {
        frames.push_back({game_phase, player_scores[1], bank, al_key_down(&keyboard_state, ALLEGRO_KEY_T), sim_clock()});
    });
    return frames;
}

TEST(Ending, BandThenPayoutOneUnitEvery10msThenTheResultUntilN) {
    struct Case { int phase, score, bank, payout, end_score, end_bank; } cases[] = {
        {phase_final_timeout, 700, 500, 0, 700, 500},   // lost by the clock: the bank stays
        {phase_final_won, 900, 300, 300, 1200, 0},       // won: the whole bank, a unit every 0.01 s
        {phase_final_won, 900, 0, 0, 900, 0},            // won with an empty bank
        {phase_final_won, 900, -40, 0, 900, 0},          // a negative bank from the file counts as empty
        {phase_final_timeout, 700, -40, 0, 700, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.phase) + " " + std::to_string(c.score) + " " + std::to_string(c.bank));
        finish_final(c.phase, c.score, c.bank);
        sim_key(8.0, ALLEGRO_KEY_N, 'n');
        std::vector<Frame>& frames = record_frames();
        show_final_result(5);

        EXPECT_EQ(game_phase, phase_quit);
        EXPECT_EQ(player_scores[1], c.end_score);
        EXPECT_EQ(bank, c.end_bank);
        EXPECT_EQ(player_scores[0] + player_scores[2], 33);
        // 1 s of stillness, then the closing band's 60 steps of 0.01 s in the old phase, two to a frame
        size_t band = 0;
        while (band < frames.size() && frames[band].phase == c.phase) band++;
        ASSERT_LT(band, frames.size());
        EXPECT_EQ(band, 31u);
        EXPECT_NEAR(frames[0].at, 1.0, 0.001);
        EXPECT_NEAR(frames[band].at, 1.6, 0.005);
        int paid = 0, paying_frames = 0;
        double last_paid_at = 0;
        for (size_t i = band; i < frames.size(); i++) {
            EXPECT_EQ(frames[i].phase, phase_final);
            int before = i == band ? std::max(c.bank, 0) : frames[i - 1].bank;
            if (frames[i].bank < before) {
                EXPECT_LE(before - frames[i].bank, 4) << "frame " << i;  // a frame every 33 ms or so
                EXPECT_EQ(paying_frames, (int)(i - band)) << "the payout runs in the first frames, without a gap";
                paid += before - frames[i].bank;
                paying_frames++;
                last_paid_at = frames[i].at;
            }
        }
        EXPECT_EQ(paid, c.payout);
        if (c.payout) {
            EXPECT_NEAR(last_paid_at - frames[band].at, (c.payout - 1) * 0.01, 0.021);
        }
        EXPECT_GT(sim_clock(), 8.0);
    }
}

// Another copy of the game shares the bank: the winner takes what the file holds when the final
// is won and pays exactly that; what the other copy saves meanwhile stays in the bank.
TEST(Ending, PayoutPaysWhatItTookNotWhatAnotherCopyAddsMeanwhile) {
    finish_final(phase_final_won, 900, 300);  // this copy's 300 ...
    std::ofstream(bank_path()) << "123 200";  // ... and 200 another copy saved since this one started
    sim_key(8.0, ALLEGRO_KEY_N, 'n');
    bool added = false;
    sim_on_flip([&added] {
        if (added || bank > 400) return;
        EXPECT_EQ(read_text(bank_path()), "123 0");  // taken whole when the payout began
        std::ofstream(bank_path()) << "123 50";      // the other copy takes 50 points to the bank
        added = true;
    });
    show_final_result(5);
    sim_on_flip(nullptr);
    EXPECT_TRUE(added);
    EXPECT_EQ(player_scores[1], 1400);
    EXPECT_EQ(bank, 50);  // shown after the payout's save
    EXPECT_EQ(read_text(bank_path()), "123 50");
}

TEST(Ending, NewGameThroughTheMainLoopResetsTheGameAndKeepsTheRestOfTheBank) {
    finish_final(phase_final_won, 900, 300);
    // Everything a game leaves behind, so that each reset shows.
    for (int i = 0; i < 35; i++) {
        board_letters[i] = i % 30;
        tile_revealed[i] = 1;
        tile_values[i] = 5 + i;
    }
    for (int r = 1; r <= 12; r++) round_results[r] = 1 + r % 3;
    for (int c = 0; c < 7; c++) final_entries[c] = "wpis";
    for (int c = 0; c < 7; c++) final_solved[c] = 1;
    password_bonus = 100;
    for (int f = 0; f < 6; f++) puzzle_fields[f] = "pole " + std::to_string(f);
    letter_pool = "domeklampa";
    used_puzzles[5] = 7;
    misses_in_row = 2;
    TurnContext& t = turn_context;
    t.entry_mode = 5; t.turn_clock = 122; t.letter_count = 3; t.round_running = 1;
    t.typed_count = 5; t.game_started = 1;

    sim_key(3.0, ALLEGRO_KEY_T, 't');  // in the middle of the payout
    std::vector<Frame>& frames = record_frames();
    ASSERT_TRUE(main_loop_frame());

    // The units not yet paid stay in the bank.
    int last_score = 0, last_bank = 0;
    for (const Frame& f : frames)
        if (f.phase == phase_final) last_score = f.score, last_bank = f.bank;
    EXPECT_GT(bank, 0);
    EXPECT_LT(bank, 300);
    EXPECT_EQ(bank, last_bank);
    EXPECT_EQ(last_score - 900, 300 - bank);

    // The ending's half of the reset...
    for (int i = 0; i < 35; i++) {
        EXPECT_EQ(board_letters[i], tile_empty);
        EXPECT_EQ(tile_revealed[i], 0);
        EXPECT_EQ(tile_values[i], 5 + i) << "the next round deals the values again";
    }
    for (int r = 0; r < 13; r++) EXPECT_EQ(round_results[r], 0);
    for (int c = 0; c < 7; c++) {
        EXPECT_EQ(final_entries[c], "");
        EXPECT_EQ(final_solved[c], 0);
        EXPECT_EQ(final_words[c], fixture_words[c % 5]);
    }
    for (int p = 0; p < 3; p++) EXPECT_EQ(player_scores[p], 0);
    EXPECT_EQ(password_bonus, 0);
    EXPECT_EQ(puzzle_fields[0], "pole 0");
    for (int f = 1; f <= 4; f++) EXPECT_EQ(puzzle_fields[f], "");
    EXPECT_EQ(puzzle_fields[5], "pole 5");
    EXPECT_EQ(letter_pool, "domeklampa");
    EXPECT_EQ(used_puzzles[5], 7);
    // ...and the main loop's half in the same frame.
    EXPECT_EQ(game_phase, phase_rounds);
    EXPECT_EQ(t.entry_mode + t.turn_clock + t.letter_count + t.round_running, 0);
    EXPECT_EQ(misses_in_row + round_number + current_player, 0);
    EXPECT_EQ(t.typed_count, 5);
    EXPECT_EQ(t.game_started, 1);
    // The fade's 44 steps of 0.01 s, two to a frame, then the main loop's own flip.
    int after_t = 0;
    for (const Frame& f : frames) after_t += f.t_down;
    EXPECT_EQ(after_t, 1 + 22 + 1);
    EXPECT_EQ(al_get_target_bitmap(), sim_screen()) << "drawing goes back to the screen";
}

TEST(Ending, NewGamePictureIsTheBareBackgroundWithNowaGra) {
    finish_final(phase_final_timeout, 700, 500);
    sim_key(2.0, ALLEGRO_KEY_T, 't');
    show_final_result(5);
    ASSERT_EQ(game_phase, phase_new_game);

    ALLEGRO_BITMAP* expected = al_create_bitmap(560, 400);
    al_set_target_bitmap(expected);
    al_clear_to_color(al_map_rgb(1, 2, 3));
    al_draw_bitmap_region(background, 260, 70, 560, 400, 0, 0, 0);
    al_draw_text(font_regular_40, al_map_rgb(20, 180, 20), 280, 180, ALLEGRO_ALIGN_CENTRE, "Nowa Gra");
    int differing = 0, green = 0;
    for (int y = 0; y < 400; y++)
        for (int x = 0; x < 560; x++) {
            unsigned char r1, g1, b1, r2, g2, b2;
            al_unmap_rgb(al_get_pixel(picture, x, y), &r1, &g1, &b1);
            al_unmap_rgb(al_get_pixel(expected, x, y), &r2, &g2, &b2);
            differing += r1 != r2 || g1 != g2 || b1 != b2;
            green += r1 == 20 && g1 == 180 && b1 == 20;
        }
    EXPECT_EQ(differing, 0);
    EXPECT_GT(green, 100) << "the words are drawn in full green";
    al_destroy_bitmap(expected);
}

TEST(Ending, NAndEscapeThenTEndTheProgramWithTheBankSaved) {
    struct Case { int phase, score, bank, key; double at; int frames_run; } cases[] = {
        {phase_final_won, 900, 300, ALLEGRO_KEY_N, 8.0, 1},         // after the payout: nothing left
        {phase_final_timeout, 700, 500, ALLEGRO_KEY_N, 2.0, 1},     // lost: the bank stays
        {phase_final_won, 900, 300, ALLEGRO_KEY_ESCAPE, 2.5, 2},    // in the middle of the payout
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        finish_final(c.phase, c.score, c.bank);
        if (c.key == ALLEGRO_KEY_N) sim_key(c.at, c.key, 'n');
        else sim_quit_keys(c.at);
        int frames = 1;
        bool going = main_loop_frame();
        EXPECT_EQ(game_phase, c.key == ALLEGRO_KEY_N ? phase_quit : phase_final);
        // T on the pause screen leaves the ending at once; the main loop ends at the top of its next frame.
        while (going) {
            going = main_loop_frame();
            frames++;
        }
        EXPECT_EQ(frames, c.frames_run);
        EXPECT_LT(sim_clock(), c.at + 0.1);
        if (c.key == ALLEGRO_KEY_ESCAPE) {
            EXPECT_GT(bank, 0);
            EXPECT_LT(bank, 300);
        }
        int kept = bank;
        shut_down();
        EXPECT_EQ(read_text(bank_path()), "123 " + std::to_string(kept));
    }
}
