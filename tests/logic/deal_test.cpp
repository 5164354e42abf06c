// Tile geometry, pool form and the deals of the rounds and the final.
#include "board/deal.h"
#include "core/state.h"
#include "harness/sim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

// Only domek, lampa, ślęża and pióro have a five-character pool form; the others give 3, 4, 6 or
// 7, e.g. "żółw" gives 4 and "krzesło" 7.
static const std::vector<std::string> fixture_words = {
    "domek", "lampa", "żółw", "źdźbło", "mąka", "łąkę", "ślęża", "kot", "krzesło", "pióro", "gęśl", "ćma"};

// Lowercase pool bytes map to 0 to 25 (b - 97) and uppercase ones to 26 upward (b - 39); "żółw"
// becomes "IFDw", so {34, 31, 29, 22}.
static std::vector<int> codes_of(const std::string& word) {
    std::vector<int> codes;
    for (char b : to_pool_form(word)) codes.push_back(b >= 'a' ? b - 97 : b - 39);
    return codes;
}

TEST(Deal, TileGeometry) {
    init_tile_geometry();
    // Tiles run down columns of five, 80 pixels apart: tile 4 is 4 x 80 below tile 0, tile 5
    // starts the next column at x 340, and tile 34 is column 6, row 4, at (740, 390).
    struct Case { int tile, x, y; } cases[] = {{0, 260, 70}, {4, 260, 390}, {5, 340, 70}, {7, 340, 230}, {34, 740, 390}};
    for (const Case& c : cases) {
        EXPECT_EQ(tile_x[c.tile], c.x) << c.tile;
        EXPECT_EQ(tile_y[c.tile], c.y) << c.tile;
    }
}

TEST(Deal, PoolForm) {
    struct Case { const char* word; const char* pool; } cases[] = {
        {"domek", "domek"}, {"żółw", "IFDw"}, {"ąćęłńóśźż", "ABCDEFGHI"}, {"źdźbło", "HdHbDo"}, {"", ""}};
    for (const Case& c : cases) EXPECT_EQ(to_pool_form(c.word), c.pool) << c.word;
}

// A fresh round deal from the given seed, as the first round of a game.
static void deal_first_round(unsigned seed) {
    srand(seed);
    game_phase = phase_rounds;
    round_number = 0;
    deal_round();
}

TEST(Deal, RoundDealsSevenFiveLetterWordsOverTheBoard) {
    make_sandbox({fixture_words, 20});
    sim_start();
    boot_game();
    for (unsigned seed = 1; seed <= 200; seed++) {
        deal_first_round(seed);
        std::vector<int> dealt;
        for (const std::string& w : final_words) {
            ASSERT_EQ(to_pool_form(w).size(), 5u) << w;
            for (int c : codes_of(w)) dealt.push_back(c);
        }
        // 35 tiles are seven words of five letters.
        std::vector<int> board(board_letters, board_letters + 35);
        // Checked before sorting: the last tile holds the seventh word's last letter.
        EXPECT_EQ(board_letters[34], codes_of(final_words[6])[4]) << "seed " << seed;
        std::sort(dealt.begin(), dealt.end());
        std::sort(board.begin(), board.end());
        // Sorted, the board and the dealt letters match, so the board is a reordering of exactly
        // those letters.
        EXPECT_EQ(board, dealt) << "seed " << seed;
        // In a round deal each tile's value equals its letter code.
        EXPECT_TRUE(std::equal(tile_values, tile_values + 35, board_letters)) << "seed " << seed;
        EXPECT_EQ(letter_pool.size(), 35u);
    }
}

TEST(Deal, FinalPutsEachWordInItsColumnWithOneLossTile) {
    make_sandbox({fixture_words, 20});
    sim_start();
    boot_game();
    for (unsigned seed = 1; seed <= 200; seed++) {
        deal_first_round(seed);
        std::string twelfth[7];
        // The twelfth round's words are kept to show that the final deals the same seven.
        std::copy(final_words, final_words + 7, twelfth);
        game_phase = phase_final;
        round_number = 12;
        deal_round();
        int losses = 0;
        for (int c = 0; c < 7; c++) {
            EXPECT_EQ(final_words[c], twelfth[c]);
            // Column c is tiles 5c to 5c + 4, e.g. tiles 10 to 14 for column 2; it holds the
            // word's letters in any order.
            std::vector<int> column(board_letters + 5 * c, board_letters + 5 * c + 5), word = codes_of(final_words[c]);
            std::sort(column.begin(), column.end());
            std::sort(word.begin(), word.end());
            EXPECT_EQ(column, word) << "seed " << seed << " column " << c;
        }
        for (int i = 0; i < 35; i++) {
            // A zero value is the loss tile: exactly one per deal, never in the last column (tiles
            // 30 to 34), while every other value comes from the 15-entry bonus_table.
            if (tile_values[i] == 0) {
                losses++;
                EXPECT_LT(i, 30) << "seed " << seed;
            } else {
                EXPECT_NE(std::find(bonus_table, bonus_table + 15, tile_values[i]), bonus_table + 15);
            }
        }
        EXPECT_EQ(losses, 1) << "seed " << seed;
    }
}

// With two words and seven slots, a count of at least seven means every slot holds one of them, so
// repeats are allowed.
TEST(Deal, SameWordMayComeTwice) {
    make_sandbox({{"domek", "kotek"}, 13});
    sim_start();
    boot_game();
    srand(3);
    deal_round();
    int domek = (int)std::count(final_words, final_words + 7, std::string("domek"));
    EXPECT_GE(domek + (int)std::count(final_words, final_words + 7, std::string("kotek")), 7);
}
