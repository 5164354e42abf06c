// Tile geometry and dealing.
#include "board/deal.h"

#include "content/puzzles.h"
#include "core/state.h"

#include <cstdlib>
#include <utility>

// The final draws each tile's value from this table by index, so a value listed more often comes
// up more often: 5 has three entries in fifteen, while 200 has one.
const int bonus_table[15] = {5, 5, 5, 10, 10, 20, 20, 30, 30, 40, 40, 50, 75, 100, 200};

// Tile index is 5 * c + r, so column c holds tiles 5c to 5c + 4, top to bottom; tile 7 is column
// 1, row 2, at (board_origin_x + 80, board_origin_y + 160).
void init_tile_geometry() {
    for (int c = 0; c < 7; c++)
        for (int r = 0; r < 5; r++) {
            tile_x[5 * c + r] = board_origin_x + 80 * c;
            tile_y[5 * c + r] = board_origin_y + 80 * r;
        }
}

// ASCII bytes pass through as they are. Any other byte is read as a pair with the byte after it,
// and the pair's single pool byte from the table is added. The result therefore has one byte per
// letter, which deal_words compares with 5.
std::string to_pool_form(const std::string& word) {
    struct Pair { unsigned char first, second; char pool; };
    static const Pair polish[] = {{0xC4, 0x85, 'A'}, {0xC4, 0x87, 'B'}, {0xC4, 0x99, 'C'},
                                  {0xC5, 0x82, 'D'}, {0xC5, 0x84, 'E'}, {0xC3, 0xB3, 'F'},
                                  {0xC5, 0x9B, 'G'}, {0xC5, 0xBA, 'H'}, {0xC5, 0xBC, 'I'}};
    std::string pool;
    for (size_t i = 0; i < word.size(); i++) {
        unsigned char c = word[i];
        if (c < 0x80) { pool += (char)c; continue; }
        unsigned char next = i + 1 < word.size() ? word[i + 1] : 0;
        for (const Pair& p : polish)
            if (p.first == c && p.second == next) pool += p.pool;
        // The second byte is passed over whether or not a pair matched, so a pair missing from the
        // table adds nothing and shortens the pool form.
        i++;
    }
    return pool;
}

// Draws at random, with repeats allowed, until seven words have a five-byte pool form. A rejected
// draw does not raise taken.
void deal_words() {
    letter_pool.clear();
    for (std::string& w : final_words) w.clear();
    for (int taken = 0; taken < 7;) {
        const std::string& w = words[std::rand() % word_count];
        std::string pool = to_pool_form(w);
        if (pool.size() != 5) continue;
        final_words[taken++] = w;
        // letter_pool grows by exactly five bytes per word, so it ends at 35 with word k at
        // offsets 5k to 5k + 4, the offsets fill_board places in column k.
        letter_pool += pool;
    }
}

void fill_board() {
    for (int i = 0; i < 35; i++) {
        char b = letter_pool[i];
        // 'a' to 'z' become 0 to 25 and 'A' to 'I' (65 to 73) become 26 to 34: one letter-sheet
        // index per tile.
        board_letters[i] = (b >= 'a' && b <= 'z') ? b - 97 : b - 39;
    }
}

void deal_round() {
    deal_puzzle();
    // The final deals no new words, so it reuses final_words and letter_pool from the last round
    // dealt.
    if (game_phase == phase_rounds) deal_words();
    fill_board();
    // The modulus is 34, so tile 34 never moves and keeps the seventh word's last letter.
    for (int swaps = 0; swaps < 51;) {
        int a = std::rand() % 34, b = std::rand() % 34;
        // A draw of the same tile twice is not counted, so there are exactly 51 real exchanges.
        if (a == b) continue;
        std::swap(board_letters[a], board_letters[b]);
        swaps++;
    }
    // In a round each tile's value is simply its letter index; only the final replaces the values.
    for (int i = 0; i < 35; i++) tile_values[i] = board_letters[i];
    if (game_phase != phase_final) return;

    for (int i = 0; i < 35; i++) tile_values[i] = bonus_table[std::rand() % 15];
    tile_values[std::rand() % 30] = 0;  // the one loss tile, never in the last column
    // The final discards the round's shuffle: fill_board puts each word back into its own column,
    // and the column shuffles below keep it there.
    fill_board();
    for (int c = 0; c < 7; c++)
        for (int swaps = 0; swaps < 34;) {
            // Both picks stay within 5c to 5c + 4, so column c only scrambles the letters of word
            // c.
            int a = 5 * c + std::rand() % 5, b = 5 * c + std::rand() % 5;
            if (a == b) continue;
            std::swap(board_letters[a], board_letters[b]);
            swaps++;
        }
}
