// A whole game of twelve rounds through the main loop, played by scripted players who read the
// board and type words and passwords, some right and some wrong, up to two columns of the final.
// The guard against regressions in the rounds: scores, marks, misses and turns are checked as it goes.
#include "turn_fixture.h"

#include "board/deal.h"
#include "shell/main_loop.h"

#include <algorithm>
#include <cstdlib>

namespace {

const std::vector<std::string> game_words = {
    "kotek", "domek", "worek", "mleko", "lampa", "rybak", "żabka", "kasza", "wazon", "pióro",
    "sroka", "ławka", "nożyk", "zamek", "balon", "motyl", "figa"};  // no five-letter word has an f

// What a turn's player does.
enum Action { unknown_word, missing_letter_word, silent, word_and_right_password, word_and_second_spelling,
              word_and_wrong_password };

// Rounds 1, 4, 7, 10: the first player finds a word and the password. Rounds 2, 5, 8, 11: a miss, a
// word with a wrong password, a word with the second spelling. Rounds 3, 6, 9, 12: four misses.
Action action_for(int round, int turn) {
    switch (round % 3) {
    case 1: return word_and_right_password;
    case 2: return turn == 0 ? unknown_word : turn == 1 ? word_and_wrong_password : word_and_second_spelling;
    default:
        if (turn == 1) return missing_letter_word;
        if (turn == 2 && round == 3) return silent;  // one time-out in the game
        return unknown_word;
    }
}

int bonus_for(int seconds) {
    return seconds < 1 ? 0 : seconds <= 60 ? 150 : seconds <= 120 ? 100 : seconds <= 180 ? 50 : 0;
}

struct Players {
    // the expected game
    int player = 0, misses = 0, scores[3] = {0, 0, 0}, marks[13] = {}, bank = 0;
    int round = 0, turn = 0;
    Action action = silent;
    bool password_typed = false, bonus_seen = false, queue_was_open = false;
    int final_columns_typed = 0;
    bool final_done = false;
    int turns_played = 0;

    // A five-letter word of the database whose letters all stand on the board.
    std::string word_on_board() {
        std::vector<int> board(board_letters, board_letters + 35);
        for (const std::string& w : game_words) {
            std::string pool = to_pool_form(w);
            if (pool.size() != 5) continue;
            std::vector<int> left = board;
            bool fits = true;
            for (char p : pool) {
                auto at = std::find(left.begin(), left.end(), code_of(p));
                if (at == left.end()) fits = false;
                else *at = tile_empty;
            }
            if (fits) return w;
        }
        ADD_FAILURE() << "no word on the board of round " << round;
        return "xyzw";
    }

    std::string answer(int which) { return fixture_answer(used_puzzles[round_number - 1], which); }

    void lose_turn(bool counts_as_miss) {
        player = (player + 1) % 3;
        if (counts_as_miss) misses++;
    }

    void start_round_turn() {
        if (round_number != round) {
            round = round_number;
            turn = 0;
            misses = 0;
            marks[round] = 1;
        }
        EXPECT_EQ(current_player, player) << "round " << round << " turn " << turn;
        EXPECT_EQ(misses_in_row, misses) << "round " << round << " turn " << turn;
        for (int p = 0; p < 3; p++) EXPECT_EQ(player_scores[p], scores[p]) << "round " << round << " turn " << turn;

        action = action_for(round, turn++);
        password_typed = bonus_seen = false;
        double at = sim_clock() + 0.1;
        switch (action) {
        case unknown_word:
            press_enter(type_keys(at, "xyzw", 0.12));
            lose_turn(true);
            break;
        case missing_letter_word:
            press_enter(type_keys(at, "figa", 0.12));
            lose_turn(true);
            break;
        case silent:
            lose_turn(true);
            break;
        default:
            press_enter(type_keys(at, word_on_board(), 0.12));
            scores[player] += 5;
            misses = 0;
            if (action == word_and_wrong_password) lose_turn(false);
        }
        if (misses > 3) marks[round] = 3;
    }

    void start_final() {
        // the highest score strictly above both others, else the player on turn
        for (int p = 0; p < 3; p++)
            if (scores[p] > scores[(p + 1) % 3] && scores[p] > scores[(p + 2) % 3]) player = p;
        EXPECT_EQ(current_player, player);
        EXPECT_EQ(round_number, 13);
        bank = ::bank;
        // columns 0 and 1 in row order; the loss tile takes the gain so far to the bank
        int gain = 0;
        for (int t = 0; t < 10; t++) {
            if (tile_values[t] > 0) {
                gain += tile_values[t];
                scores[player] += tile_values[t];
            } else {
                scores[player] -= gain;
                bank += gain;
                gain = 0;
            }
        }
    }

    void type_next_final_word() {
        double at = sim_clock() + 0.1;
        if (final_columns_typed < 2) press_enter(type_keys(at, final_words[final_columns_typed++], 0.12));
        else escape_at(at), final_done = true;
    }

    void on_flip() {
        bool open = sim_queue_open();
        bool turn_starts = open && !queue_was_open;
        queue_was_open = open;
        if (!open) return;
        const TurnContext& t = turn_context;
        if (game_phase == phase_final) {
            if (turn_starts) start_final();
            bool ready = t.entry_mode == 0 && t.letter_count == 0 && !final_done &&
                         final_solved[0] + final_solved[1] == final_columns_typed;
            if (ready) type_next_final_word();
            return;
        }
        if (turn_starts) {
            turns_played++;
            start_round_turn();
        }
        if (t.entry_mode == 2 && !password_typed && action != missing_letter_word) {
            password_typed = true;
            std::string password = action == word_and_right_password ? answer(4)
                                    : action == word_and_second_spelling ? answer(5) : "zle haslo";
            press_enter(type_keys(sim_clock() + 0.1, password, 0.12));
        }
        if (t.entry_mode == 3 && !bonus_seen) {
            bonus_seen = true;
            int bonus = bonus_for(t.round_clock);
            EXPECT_EQ(bonus, 150) << "round " << round << " took " << t.round_clock << " s";
            scores[player] += bonus;
            if (bonus > 0) marks[round] = 2;
        }
    }
};

}  // namespace

TEST(Game, TwelveRoundsToTheFinalsBoard) {
    make_sandbox({game_words, 13});
    sim_start();
    sim_set_deadline(3000);
    ASSERT_TRUE(start_up());
    std::srand(2024);
    Players players;
    sim_on_flip([&players] { players.on_flip(); });

    double space_free_at = 0;
    int frames = 0;
    while (frames++ < 200000) {
        bool clearing = misses_in_row > 3 && turn_context.round_running > 0;
        if (!clearing && sim_clock() >= space_free_at && !players.final_done) {
            sim_key(sim_clock() + 0.02, ALLEGRO_KEY_SPACE, ' ', 0.05);
            space_free_at = sim_clock() + 0.1;
        }
        if (!main_loop_frame()) break;
    }
    sim_on_flip(nullptr);

    EXPECT_TRUE(players.final_done);
    EXPECT_EQ(game_phase, phase_final);
    EXPECT_EQ(round_number, 13);
    EXPECT_EQ(players.turns_played, 4 * 1 + 4 * 3 + 4 * 4);
    for (int r = 1; r <= 12; r++) EXPECT_EQ(round_results[r], players.marks[r]) << "round " << r;
    for (int r = 1; r <= 12; r++) EXPECT_EQ(round_results[r], r % 3 == 0 ? 3 : 2) << "round " << r;
    for (int p = 0; p < 3; p++) EXPECT_EQ(player_scores[p], players.scores[p]) << "player " << p;
    EXPECT_EQ(bank, players.bank);
    EXPECT_EQ(final_solved[0] + final_solved[1], 2);
    EXPECT_EQ(final_entries[0], final_words[0]);
    EXPECT_LT(sim_clock(), 600);
}
