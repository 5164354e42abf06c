// Two whole games in one run: twelve rounds, the final, T, twelve rounds, the final, N.
// A player at every flip: Space between turns, a board word and the password in each round.
// The first final solves two columns, the loss tile's last, and runs out of time; the second
// solves all seven and wins the bank that the first one left, but N stops the payout.
#include "turn_fixture.h"

#include "content/bank.h"
#include "shell/display.h"
#include "shell/main_loop.h"

#include <cstdlib>

namespace {

struct Player {
    double busy_until = 0;     // no new input before this time
    bool word_sent = false, password_sent = false;
    int endings = 0;
    bool in_ending = false;
    int loss_column = -1, bank_at_final_start = 0;
    std::vector<int> rounds_seen;  // round_number at each change
    std::vector<int> bank_after_final, bank_at_final_starts, score_after_final;

    void play() {
        double now = sim_clock();
        if (rounds_seen.empty() || rounds_seen.back() != round_number) rounds_seen.push_back(round_number);
        if (!sim_queue_open()) word_sent = password_sent = false;
        if (game_phase == phase_rounds) loss_column = -1;
        if (game_phase == phase_final_timeout || game_phase == phase_final_won) {
            if (in_ending) return;
            in_ending = true;
            bank_after_final.push_back(bank);
            score_after_final.push_back(player_scores[current_player]);
            // T on the result of the first final (its "Koniec czasu" shows for 2 s first); N halfway
            // through the second one's payout.
            if (++endings == 1) sim_key(now + 6.0, ALLEGRO_KEY_T, 't');
            else sim_key(now + 1.5, ALLEGRO_KEY_N, 'n');
            return;
        }
        if (now < busy_until) return;
        if (game_phase == phase_rounds && !sim_queue_open()) {
            in_ending = false;
            sim_key(now, ALLEGRO_KEY_SPACE, ' ', 0.05);
            busy_until = now + 0.3;
        } else if (game_phase == phase_rounds && turn_context.entry_mode == 0 && !word_sent) {
            word_sent = true;
            busy_until = press_enter(type_keys(now + 0.1, final_words[0], 0.2));
        } else if (game_phase == phase_rounds && turn_context.entry_mode == 2 && !password_sent) {
            password_sent = true;
            busy_until = press_enter(type_keys(now + 0.1, puzzle_fields[4], 0.2));
        } else if (game_phase == phase_final && sim_queue_open() && turn_context.entry_mode == 0) {
            if (loss_column < 0) {
                for (int i = 0; i < 35; i++)
                    if (tile_values[i] == 0) loss_column = i / 5;
                bank_at_final_start = bank;
                bank_at_final_starts.push_back(bank);
            }
            bool first_game = endings == 0;
            if (first_game && bank > bank_at_final_start) return;  // the loss was taken: wait for the clock
            // The last column never holds the loss tile: its values come first, then the loss takes them.
            int column = -1;
            for (int c : {6, loss_column, 0, 1, 2, 3, 4, 5})
                if (column < 0 && !final_solved[c]) column = c;
            busy_until = press_enter(type_keys(now + 0.1, final_words[column], 0.2)) + 0.5;
        }
    }
};

}  // namespace

TEST(TwoGames, TheBankOfALostFinalOutlivesTheNewGameAndIsWonInTheNext) {
    make_sandbox({{"domek", "lampa", "kotek", "rower", "mleko", "rybak", "worek", "balon", "kubek", "miska",
                   "droga", "farba", "sanki", "lizak", "nosek", "pilot", "radio", "zebra", "konik", "wazon"},
                  13});
    sim_start();
    sim_set_deadline(3000);
    Player player;
    bool seeded = false;
    sim_on_flip([&] {
        if (!seeded) std::srand(7);  // after start-up's seeding: the same deals on every run
        seeded = true;
        player.play();
    });
    // The player looks at every flip and, since a still screen is not drawn again, after every frame.
    ASSERT_TRUE(start_up());
    while (main_loop_frame()) player.play();
    shut_down();

    std::vector<int> expected_rounds = {0};
    for (int game = 0; game < 2; game++)
        for (int r = 1; r <= 13; r++) expected_rounds.push_back(r);
    expected_rounds.insert(expected_rounds.begin() + 14, 0);  // the new game
    EXPECT_EQ(player.rounds_seen, expected_rounds);
    ASSERT_EQ(player.bank_after_final.size(), 2u);
    ASSERT_EQ(player.bank_at_final_starts.size(), 2u);
    EXPECT_EQ(player.bank_at_final_starts[0], 0);
    EXPECT_GT(player.bank_after_final[0], 0);
    EXPECT_EQ(player.bank_at_final_starts[1], player.bank_after_final[0]) << "T keeps the bank";
    // The second final's loss adds to the bank, and its win pays it out until N.
    int won_bank = player.bank_after_final[1];
    EXPECT_GT(won_bank, player.bank_after_final[0]);
    int paid = player_scores[current_player] - player.score_after_final[1];
    EXPECT_GT(paid, 50);
    EXPECT_GT(bank, 0);
    EXPECT_EQ(bank + paid, won_bank);
    EXPECT_EQ(read_text(bank_path()), "123 " + std::to_string(bank));
    // The second final records its columns like the first.
    for (int c = 0; c < 7; c++) EXPECT_EQ(final_solved[c], 1);
    EXPECT_EQ(final_entries[6], final_words[6]);
}
