// The board as a player meets it: dealt in disorder, a repeated letter uncovered on any of its
// tiles, the texts of a whole scored turn, the board kept across the full-screen switch, and
// each puzzle's own picture.
#include "turn_fixture.h"

#include "board/deal.h"
#include "board/scene.h"
#include "final/qualify.h"
#include "harness/drawn.h"
#include "shell/main_loop.h"

#include <sys/stat.h>

#include <set>

static const std::vector<std::string> board_words = {"kotek", "domek", "worek", "mleko", "lampa", "rybak", "żabka",
                                                    "kasza", "wazon", "pióro", "sroka", "ławka", "nożyk", "zamek"};

// Over many seeds, few tiles keep the place a plain fill would give them; the last never moves.
TEST(BoardSeen, RoundBoardIsShuffledOverManySeeds) {
    boot_with_words(board_words);
    int in_place = 0, boards = 60;
    for (int seed = 1; seed <= boards; seed++) {
        srand(seed);
        game_phase = phase_rounds;
        round_number = 0;
        deal_round();
        ASSERT_EQ(letter_pool.size(), 35u);
        for (int i = 0; i < 34; i++) in_place += board_letters[i] == code_of(letter_pool[i]);
        EXPECT_EQ(board_letters[34], code_of(letter_pool[34])) << seed;
        // the words do not read down the columns
        int columns_reading_a_word = 0;
        for (int c = 0; c < 6; c++) {
            bool reads = true;
            for (int r = 0; r < 5; r++) reads &= board_letters[5 * c + r] == code_of(letter_pool[5 * c + r]);
            columns_reading_a_word += reads;
        }
        EXPECT_LE(columns_reading_a_word, 1) << seed;
    }
    EXPECT_LT(in_place, boards * 34 / 3);  // a plain fill would leave all of them
}

// In the final every column holds its word's letters, in an order that is rarely the word's.
TEST(BoardSeen, FinalColumnsAreScrambledOverManySeeds) {
    boot_with_words(board_words);
    int in_order = 0, finals = 60;
    for (int seed = 1; seed <= finals; seed++) {
        srand(seed);
        game_phase = phase_rounds;
        round_number = 11;
        deal_round();
        game_phase = phase_final;
        deal_round();
        for (int c = 0; c < 7; c++) {
            std::string pool = to_pool_form(final_words[c]);
            std::multiset<int> want, have;
            bool ordered = true;
            for (int r = 0; r < 5; r++) {
                want.insert(code_of(pool[r]));
                have.insert(board_letters[5 * c + r]);
                ordered &= board_letters[5 * c + r] == code_of(pool[r]);
            }
            EXPECT_EQ(want, have) << "seed " << seed << " column " << c;
            in_order += ordered;
        }
    }
    EXPECT_LT(in_order, finals * 7 / 10);  // unscrambled, every column would read its word
}

// "kotek" on a board with k on five tiles: which k is uncovered first depends on the draw.
TEST(BoardSeen, RepeatedLetterIsUncoveredOnARandomTile) {
    boot_with_words();
    std::set<int> first_k_tiles;
    for (int seed = 1; seed <= 16; seed++) {
        lay_board("k....k....k....k....k....ote......");
        int first = -1;
        sim_on_flip([&] {
            for (int i = 0; i < 35 && first < 0; i++)
                if (tile_revealed[i]) first = i;
        });
        double enter = type_keys(sim_clock() + 0.1, "kotek", 0.1);
        press_enter(enter);
        escape_at(enter + 1.0);  // after the 0.8 s the first letter takes to come up
        srand(seed);
        play_one_turn();
        sim_on_flip(nullptr);
        ASSERT_GE(first, 0) << seed;
        EXPECT_EQ(first % 5, 0) << "a k tile";
        first_k_tiles.insert(first);
        seam_rest(1.0);
    }
    EXPECT_GE(first_k_tiles.size(), 3u);
}

// A whole scored turn: the prompt, the points as the letters come up, the password prompt and the
// password as typed (with a Backspace), then the bonus count at its pace with the password on top.
TEST(BoardSeen, ScoredTurnShowsEachStepAndCountsTheBonusAtItsPace) {
    boot_with_words();
    lay_board("kotekdomekworekmlekolampaGBDFdkaIay");
    puzzle_fields[2] = "Podpowiedz 0";
    turn_context.round_clock = 30;  // the bonus is 150
    current_player = 2;
    struct Step { double at; int score; };
    std::vector<Step> bonus_flips;
    double emptied_at[35];
    std::fill(emptied_at, emptied_at + 35, -1.0);
    bool password_typed = false, prompt_while_typing = false;
    std::set<std::string> points_seen;
    sim_on_flip([&] {
        const std::vector<Drawn>& f = frame_drawn();
        int mode = turn_context.entry_mode;
        if (mode == mode_word && turn_context.letter_count > 0)
            prompt_while_typing |= shown(f, "wpisz słowo", 530, 484, 20, 20, 120);
        for (int n = 1; n <= 5; n++)
            if (shown(f, " " + std::to_string(n) + " pkt", 510, 484, 20, 20, 120)) points_seen.insert(std::to_string(n));
        if (mode == mode_password && !password_typed) {
            password_typed = true;
            double at = type_keys(sim_clock() + 0.1, "haslo ax");
            sim_key(at, ALLEGRO_KEY_BACKSPACE, 8, 0.05);
            press_enter(at + 0.35);
        }
        if (mode == mode_bonus) {
            bonus_flips.push_back({sim_clock(), player_scores[2]});
            for (int i = 0; i < 35; i++)
                if (emptied_at[i] == -1 && board_letters[i] == tile_empty)
                    emptied_at[i] = bonus_flips.size() == 1 ? -2 : sim_clock();  // -2: empty before the count
            EXPECT_TRUE(shown(f, "150 pkt", 530, 484, 22, 22, 22));
            EXPECT_TRUE(shown(f, "HASLO A", 530, 32, 22, 22, 22));
            EXPECT_TRUE(shown(f, "haslo a", 260, 550, 20, 220, 220));
        }
    });
    press_enter(type_keys(0.1, "kotek"));
    forget_drawn();
    play_one_turn();
    sim_on_flip(nullptr);

    EXPECT_TRUE(prompt_while_typing);
    EXPECT_EQ(points_seen, (std::set<std::string>{"1", "2", "3", "4", "5"}));
    EXPECT_TRUE(shown(ever_drawn(), "Odgadnij hasło", 530, 484, 20, 20, 120));
    EXPECT_TRUE(shown(ever_drawn(), "haslo ax", 260, 550, 20, 220, 220));
    EXPECT_EQ(turn_context.entry_mode, mode_bonus) << "Backspace takes the x back in password entry";
    ASSERT_FALSE(bonus_flips.empty());
    EXPECT_EQ(player_scores[2], 5 + 150);
    EXPECT_EQ(bonus_flips.back().score, 5 + 150);
    // a tile of the picture every 0.04 s while the board empties, from tile 0 on, then 0.02 s a point:
    // the last of the 150 points shows after 35 steps of 0.04 s and 114 of 0.02 s
    double start = bonus_flips.front().at;
    for (int k = 1; k < 35; k++) {
        if (emptied_at[k] != -2) {
            EXPECT_NEAR(emptied_at[k] - start, 0.04 * k, 0.021) << "tile " << k;
        }
    }
    EXPECT_NEAR(bonus_flips.back().at - start, 35 * 0.04 + 114 * 0.02, 0.03);
    for (int i = 0; i < 35; i++) EXPECT_EQ(board_letters[i], tile_empty) << i;
}

// F11 in the middle of a round switches the screen and keeps the board, tile for tile.
TEST(BoardSeen, BoardIsKeptAcrossTheFullScreenSwitchInARound) {
    make_sandbox({board_words, 13});
    sim_start();
    sim_set_deadline(600);
    ASSERT_TRUE(start_up());
    double t0 = sim_clock();
    sim_key(t0 + 0.5, ALLEGRO_KEY_SPACE, ' ', 0.05);
    press_enter(type_keys(t0 + 5.0, "xyzw", 0.2));  // the first turn ends on an unknown word
    while (!turn_context.game_started || sim_queue_open() || sim_clock() < t0 + 7) ASSERT_TRUE(main_loop_frame());
    ASSERT_EQ(round_number, 1);
    std::vector<int> board(board_letters, board_letters + 35);
    int empties = 0;
    for (int code : board) empties += code == tile_empty;
    ASSERT_EQ(empties, 0);

    sim_key(sim_clock() + 0.1, ALLEGRO_KEY_F11, 0, 0.3);
    double until = sim_clock() + 1.5;
    while (sim_clock() < until) ASSERT_TRUE(main_loop_frame());
    ASSERT_TRUE(full_screen_now);
    EXPECT_EQ(std::vector<int>(board_letters, board_letters + 35), board);
    EXPECT_EQ(turn_context.round_running, 1);
    EXPECT_EQ(round_number, 1);
    const std::vector<Drawn>& f = last_frame_drawn();
    for (int i = 0; i < 35; i++)
        EXPECT_EQ(count_bitmaps(f, letter_sheet, 65 * board[i], 0, tile_x[i] + 7, tile_y[i] + 1), 1) << "tile " << i;
}

// Every puzzle is shown with its own picture: picture n is the n-th line's.
TEST(BoardSeen, EachPuzzleShowsItsOwnPicture) {
    make_sandbox({board_words, 13});
    sim_start();
    boot_game();
    mkdir("media/obrazki", 0755);
    auto colour_of = [](int n) { return al_map_rgb(20 + 17 * n, 200 - 13 * n, (n % 2) * 200); };
    for (int n = 0; n < 13; n++) {
        ALLEGRO_BITMAP* b = al_create_bitmap(560, 400);
        al_set_target_bitmap(b);
        al_clear_to_color(colour_of(n));
        ASSERT_TRUE(al_save_bitmap(("media/obrazki/" + std::to_string(n) + ".jpg").c_str(), b));
        al_destroy_bitmap(b);
    }
    seam_target_screen();
    srand(5);
    std::set<int> puzzles_seen;
    for (int round = 1; round <= 12; round++) {
        start_round(&turn_context.round_running);
        ASSERT_EQ(puzzle_fields[1].rfind("Kategoria ", 0), 0u) << puzzle_fields[1];
        int n = std::stoi(puzzle_fields[1].substr(10));
        puzzles_seen.insert(n);
        EXPECT_EQ(puzzle_fields[4], fixture_answer(n, 4));
        unsigned char r, g, b, er, eg, eb;
        al_unmap_rgb(al_get_pixel(picture, al_get_bitmap_width(picture) / 2, al_get_bitmap_height(picture) / 2), &r,
                     &g, &b);
        al_unmap_rgb(colour_of(n), &er, &eg, &eb);
        EXPECT_NEAR(r, er, 6) << "puzzle " << n;
        EXPECT_NEAR(g, eg, 6) << "puzzle " << n;
        EXPECT_NEAR(b, eb, 6) << "puzzle " << n;
        // and the scene shows that picture over the board's area
        forget_drawn();
        draw_scene(0, 0);
        EXPECT_EQ(count_bitmaps(frame_drawn(), picture, 0, 0, 260, 70), 1);
    }
    EXPECT_EQ(puzzles_seen.size(), 12u);
}
