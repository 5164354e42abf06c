// However the game ends, the bank is kept: a close request or a signal at any moment, the
// loss tile's transfer, the payout. And a catalogue line with empty answers wins nothing.
#include "content/bank.h"
#include "final/result.h"
#include "shell/main_loop.h"
#include "turn/final_entry.h"
#include "turn_fixture.h"

#include <sys/stat.h>

static const std::vector<std::string> fixture_words = {"domek", "lampa", "kotek", "rower", "mleko"};

static std::string bank_file() { return read_text(bank_path()); }

// What an earlier test may leave behind that these tests read.
static void fresh_state() {
    quit_requested = 0;
    keyboard_state = ALLEGRO_KEYBOARD_STATE();
    game_phase = phase_rounds;
    round_number = current_player = misses_in_row = 0;
    for (int& s : player_scores) s = 0;
    for (int& m : round_results) m = 0;
    bank = 0;
}

TEST(Quit, CloseRequestOrSignalEndsTheGameWithTheBankSaved) {
    // Space at 20 s starts the first round and its turn; the request comes in the title, between
    // turns before the first round, in the round's build-up and in the middle of the turn.
    for (double at : {3.0, 15.0, 20.5, 30.0}) {
        SCOPED_TRACE(at);
        fresh_state();
        make_sandbox({fixture_words, 13});
        sim_start();
        sim_set_deadline(600);
        sim_key(20.0, ALLEGRO_KEY_SPACE, ' ', 0.3);
        double asked = -1;
        sim_on_flip([&] {
            if (asked < 0 && sim_clock() >= at) {
                bank = 321;  // what the session made of the bank
                asked = sim_clock();
                quit_requested = 1;
            }
        });
        EXPECT_EQ(run_game(), 0);
        EXPECT_GE(asked, 0);
        EXPECT_LT(sim_clock() - asked, 4.0) << "the game went on after the request";
        EXPECT_EQ(bank_file(), "123 321");
        struct stat st;
        EXPECT_NE(stat("pic.png", &st), 0);
        quit_requested = 0;
    }
}

TEST(Quit, LossTileTransferIsSavedAtOnce) {
    fresh_state();
    make_sandbox({fixture_words, 13});
    sim_start();
    boot_game();
    bank = 100;
    current_player = 2;
    player_scores[2] = 75;
    misses_in_row = 40;  // the final's running total, about to go to the bank
    take_points_to_bank(mode_final_collect, 30);
    EXPECT_EQ(bank, 140);
    EXPECT_EQ(player_scores[2], 35);
    EXPECT_EQ(bank_file(), "123 140");
}

TEST(Quit, PayoutIsSavedWhenItEndsOrIsCutShortByT) {
    struct Case { double t_at; const char* file; } cases[] = {{20.0, "123 0"}, {2.5, nullptr}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t_at);
        fresh_state();
        make_sandbox({fixture_words, 13});
        sim_start();
        sim_set_deadline(120);
        boot_game();
        game_phase = phase_final_won;
        current_player = 1;
        player_scores[1] = 900;
        bank = 300;
        sim_key(c.t_at, ALLEGRO_KEY_T, 't', 0.3);
        show_final_result(mode_word);
        EXPECT_EQ(game_phase, phase_new_game);
        // Cut short, the rest stays in the bank, and the file says so.
        EXPECT_EQ(bank_file(), c.file ? c.file : "123 " + std::to_string(bank));
        if (!c.file) {
            EXPECT_GT(bank, 0);
        }
    }
}

TEST(Quit, EmptyAnswersNeverMatchABareEnter) {
    fresh_state();
    boot_with_words();
    lay_board("kotekdomekworekmlekolampaGBDFdkaIay");
    puzzle_fields[4] = puzzle_fields[5] = "";  // a catalogue line "…/HASLO///"
    current_player = 1;
    player_scores[1] = 0;
    round_number = 4;
    double enter = type_keys(0.1, "kotek");
    press_enter(enter);
    press_enter(enter + 5.0);  // Enter on the empty password field
    play_one_turn();
    const TurnContext& t = turn_context;
    EXPECT_EQ(t.entry_mode, mode_password);
    EXPECT_EQ(player_scores[1], 5);  // the word's letters only, no bonus
    EXPECT_EQ(current_player, 2);
    EXPECT_NE(round_results[4], 2);
}
