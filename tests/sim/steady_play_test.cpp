// Play that never hangs or shows stale things: the round without an answer empties its board
// undisturbed, a deal keeps nothing of the last one, huge amounts stay exact and cheap to show,
// and the screens show one value, a clean scene and dimmed buttons where the mouse is not read.
#include "turn_fixture.h"

#include "content/puzzles.h"
#include "core/media.h"
#include "final/qualify.h"
#include "final/result.h"
#include "shell/main_loop.h"
#include "turn/final_entry.h"

#include <allegro5/allegro_font.h>

#include <climits>
#include <fstream>

static const std::vector<std::string> loop_words = {"domek", "lampa", "kotek", "rower", "mleko"};

TEST(SteadyPlay, NoTurnStartsWhileTheBoardOfARoundWithoutAnAnswerEmpties) {
    make_sandbox({loop_words, 13});
    sim_start();
    sim_set_deadline(600);
    ASSERT_TRUE(start_up());
    TurnContext& t = turn_context;
    game_phase = phase_rounds;
    keyboard_state = ALLEGRO_KEYBOARD_STATE();
    lay_board("lampakotekdomekrowermlekolampakotek");
    round_number = 3;
    t.round_running = 1;
    t.game_started = 1;
    misses_in_row = 4;  // the fourth miss in a row
    puzzle_fields[3] = "HASLO C";
    // players press Space after every lost turn, also while the board empties
    for (double at : {0.1, 0.6, 1.2, 1.7}) sim_key(sim_clock() + at, ALLEGRO_KEY_SPACE, ' ', 0.05);
    bool turn_started = false;
    sim_on_flip([&turn_started] { turn_started = turn_started || sim_queue_open(); });
    for (int frame = 0; frame < 60 && t.round_running; frame++) main_loop_frame();
    sim_on_flip(nullptr);

    EXPECT_FALSE(turn_started);
    EXPECT_EQ(t.round_running, 0);
    EXPECT_EQ(round_results[3], 3);
    EXPECT_EQ(puzzle_fields[2], "HASLO C");
    for (int i = 0; i < 35; i++) {
        EXPECT_EQ(board_letters[i], tile_empty) << "tile " << i;
        EXPECT_EQ(tile_values[i], tile_empty) << "tile " << i;
    }
}

TEST(SteadyPlay, ADealKeepsNothingOfTheLastPuzzlesFields) {
    struct Case { const char* catalogue; const char* fields[6]; } cases[] = {
        {"a/b/c/d/e/f/\nshort/x/", {"short", "x", "", "", "", ""}},   // a short last line
        {"a/b/c/d/e/f/\n", {"", "", "", "", "", ""}},                  // the empty line after a final newline
    };
    for (const Case& c : cases) {
        make_sandbox({});
        sim_start();
        boot_game();
        std::ofstream("media/data.txt", std::ios::binary) << c.catalogue;
        puzzle_count = 0;
        count_puzzles();
        load_puzzle(0);
        ASSERT_EQ(puzzle_fields[4], "e");
        load_puzzle(1);
        for (int k = 0; k < 6; k++) EXPECT_EQ(puzzle_fields[k], c.fields[k]) << c.catalogue << " field " << k;
    }
}

TEST(SteadyPlay, AFullBankTakesNoMoreAndKeepsItsAmount) {
    struct Case { int bank, loss, end_bank, end_score; } cases[] = {
        {100, 5, 105, 995},
        {INT_MAX - 2, 5, INT_MAX, 998},  // the two points that fit go; three stay with the finalist
        {INT_MAX, 5, INT_MAX, 1000},
    };
    boot_with_words();
    for (const Case& c : cases) {
        game_phase = phase_final;
        current_player = 2;
        player_scores[2] = 1000;
        bank = c.bank;
        misses_in_row = c.loss;
        take_points_to_bank(mode_final_collect, 10);
        EXPECT_EQ(bank, c.end_bank) << c.bank;
        EXPECT_EQ(player_scores[2], c.end_score) << c.bank;
        EXPECT_EQ(misses_in_row, 0);
    }
    game_phase = phase_rounds;
}

// Runs the ending until T, pressed at virtual time `t_at`.
static void ending_until_t(int phase, int score, int bank_amount, double t_at) {
    boot_game();
    game_phase = phase;
    current_player = 0;
    player_scores[0] = score;
    bank = bank_amount;
    sim_key(t_at, ALLEGRO_KEY_T, 't', 0.05);
    show_final_result(phase == phase_final_won ? 0 : mode_final_timeout);
}

TEST(SteadyPlay, HugeAmountsStayExactAndDrawNoMoreCoins) {
    make_sandbox({loop_words, 13});
    sim_start(1024, 768);
    sim_set_deadline(600);
    keyboard_state = ALLEGRO_KEYBOARD_STATE();
    int counter_pixels = 0;  // the coin counter "gw: %d" at the top left
    sim_on_flip([&counter_pixels] { counter_pixels = std::max(counter_pixels, count_colour(20, 5, 120, 28, 120, 220, 220)); });

    // 61 coins fall (the counter says 60): from there on more money draws no more coins, so a
    // frame costs the same at any amount, even past the top of the range
    struct Case { int score, bank; } cases[] = {{120, 7200}, {500, 40000}, {1000, INT_MAX - 500}};
    std::vector<int> counters;
    for (const Case& c : cases) {
        counter_pixels = 0;
        ending_until_t(phase_final_timeout, c.score, c.bank, sim_clock() + 2.0);
        counters.push_back(counter_pixels);
        EXPECT_EQ(bank, c.bank);  // a lost final pays nothing, whatever the amount
    }
    EXPECT_GT(counters[0], 0);
    EXPECT_EQ(counters[1], counters[0]);
    EXPECT_EQ(counters[2], counters[0]);
    sim_on_flip(nullptr);

    // a payout stops where the score would pass the top; the rest stays in the bank
    ending_until_t(phase_final_won, INT_MAX - 3, 10, sim_clock() + 2.0);
    EXPECT_EQ(bank, 7);
}

// Pixels of the remaining bonus alone, drawn over the bare left panel.
static int lone_bonus_pixels(int remaining) {
    ALLEGRO_BITMAP* scratch = al_create_bitmap(1024, 768);
    al_set_target_bitmap(scratch);
    al_draw_bitmap(background, 0, 0, 0);
    al_draw_text(font_bold_20, al_map_rgb(20, 200, 80), 215, 245, ALLEGRO_ALIGN_RIGHT, std::to_string(remaining).c_str());
    al_lock_bitmap(scratch, ALLEGRO_PIXEL_FORMAT_ANY, ALLEGRO_LOCK_READONLY);
    int n = 0;
    for (int y = 240; y < 272; y++)
        for (int x = 150; x < 222; x++) {
            unsigned char r, g, b;
            al_unmap_rgb(al_get_pixel(scratch, x, y), &r, &g, &b);
            n += r == 20 && g == 200 && b == 80;
        }
    al_unlock_bitmap(scratch);
    al_destroy_bitmap(scratch);
    seam_target_screen();
    return n;
}

// The lit caption of a button, drawn when the pointer is over it and the mouse is read.
static int lit_caption_pixels(int button = 1) {
    int top = 395 + 50 * (button - 1);
    return count_colour(860, top, 1000, top + 40, 199, 199, 199);
}

TEST(SteadyPlay, TheBonusCountShowsOneValueWithTheButtonsDimmed) {
    boot_with_words(turn_words(), true);
    game_phase = phase_rounds;
    round_number = 1;
    lay_board("lampakotekdomekrowermlekoxxxxxxxxxx");
    turn_context.round_clock = 30;  // a bonus of 150
    // quick hands: a full-size screen makes every fast frame of typing costly
    double enter = press_enter(type_keys(0.05, "lampa", 0.06));
    type_keys(enter, "haslo a", 0.06);  // while the word is uncovered
    press_enter(enter + 5.0);
    int counted = 0, mismatched = 0, lit = 0;
    sim_on_flip([&] {
        if (turn_context.entry_mode != mode_bonus) return;
        int remaining = 150 - 1 - counted++;
        if (counted % 25 != 1) return;  // a sample of the count's frames
        if (count_colour(150, 240, 222, 272, 20, 200, 80) != lone_bonus_pixels(remaining)) mismatched++;
        lit += lit_caption_pixels();
    });
    clicked_button = 1;  // the pointer rests on "INFO"
    play_one_turn();
    sim_on_flip(nullptr);
    EXPECT_EQ(counted, 150);
    EXPECT_EQ(mismatched, 0);
    EXPECT_EQ(lit, 0);
}

TEST(SteadyPlay, TheRoundsBuildUpHasACleanSceneUnderItAndDimmedButtons) {
    make_sandbox({loop_words, 13});
    sim_start(1024, 768);
    sim_set_deadline(600);
    ASSERT_TRUE(start_up());
    keyboard_state = ALLEGRO_KEYBOARD_STATE();
    game_phase = phase_rounds;
    round_number = misses_in_row = 0;
    // round 1 from the opening screen, then round 2 after a round whose password was wrong
    for (int round = 1; round <= 2; round++) {
        SCOPED_TRACE(round);
        main_loop_frame();  // the screen between rounds: the opening line or the last messages, and the prompt
        ASSERT_GT(count_colour(420, 560, 660, 592, 200, 200, 200), 0);
        int opening = 0, prompt = 0, lit = 0, steps = 0;
        sim_on_flip([&] {
            steps++;
            opening += count_colour(300, 250, 780, 300, 20, 180, 20);
            prompt += count_colour(420, 560, 660, 592, 200, 200, 200);
            lit += lit_caption_pixels();
        });
        clicked_button = 1;
        start_round(&turn_context.round_running);
        sim_on_flip(nullptr);
        EXPECT_EQ(steps, 35);
        EXPECT_EQ(opening, 0);
        EXPECT_EQ(prompt, 0);
        EXPECT_EQ(lit, 0);
        // the round ends with a wrong password: "Złe hasło" and the prompt between rounds
        turn_context.game_started = 1;
        turn_context.round_running = 0;
        turn_context.entry_mode = mode_password;
        turn_context.typed_text = "zle";
    }
}

TEST(SteadyPlay, TheEndingAndTheTransferToTheBankDimTheButtons) {
    make_sandbox({loop_words, 13});
    sim_start(1024, 768);
    sim_set_deadline(600);
    keyboard_state = ALLEGRO_KEYBOARD_STATE();
    boot_game();
    int lit = 0, flips = 0;
    sim_on_flip([&] {
        flips++;
        lit += lit_caption_pixels(3);
    });
    clicked_button = 3;  // the pointer rests on "WYJSCIE", which the final reads but these screens do not
    game_phase = phase_final;
    current_player = 0;
    player_scores[0] = 40;
    misses_in_row = 3;
    take_points_to_bank(mode_final_collect, 10);
    EXPECT_EQ(flips, 3);
    game_phase = phase_final_timeout;
    sim_key(sim_clock() + 2.0, ALLEGRO_KEY_N, 'n', 0.05);
    show_final_result(mode_final_timeout);
    sim_on_flip(nullptr);
    EXPECT_EQ(lit, 0);
    EXPECT_GT(flips, 30);  // the closing band's frames and the result's
}
