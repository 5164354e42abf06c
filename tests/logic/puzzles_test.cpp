// The puzzle catalogue: counting lines, reading fields, choosing without repeats.
#include "content/puzzles.h"
#include "core/state.h"
#include "harness/sim.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>

// Binary mode passes every byte, newlines included, to count_puzzles and load_puzzle unchanged.
// The temporary stream closes and flushes at the end of the statement, before the next call reads
// the file.
static void write_catalogue(const std::string& text) { std::ofstream("media/data.txt", std::ios::binary) << text; }

TEST(Puzzles, CountsLineReads) {
    // The expected count is one more than the number of newlines. A trailing newline adds an empty
    // last line (three lines plus one gives 4), and an empty file still counts 1.
    struct Case { const char* text; int count; } cases[] = {
        {"a/b/c/d/e/f/", 1}, {"1/\n2/\n3/", 3}, {"1/\n2/\n3/\n", 4}, {"", 1},
    };
    make_sandbox({});
    for (const Case& c : cases) {
        write_catalogue(c.text);
        puzzle_count = 0;
        count_puzzles();
        EXPECT_EQ(puzzle_count, c.count) << c.text;
    }
    // With no file at all the count stays 0, unlike an empty file, which gives 1.
    std::remove("media/data.txt");
    puzzle_count = 0;
    count_puzzles();
    EXPECT_EQ(puzzle_count, 0);
}

TEST(Puzzles, ReadsSixFieldsOfTheChosenLine) {
    make_sandbox({});
    sim_start();
    boot_game();
    write_catalogue("0/1/2/3/4/5/\na/b/c/d/e/f/xyz\nzielony/Kot/Na płocie/KOT NA PŁOCIE/kot na płocie/kot/");
    puzzle_count = 0;
    count_puzzles();
    load_puzzle(1);
    const char* expected[] = {"a", "b", "c", "d", "e", "f"};
    for (int k = 0; k < 6; k++) EXPECT_EQ(puzzle_fields[k], expected[k]);
    load_puzzle(2);
    EXPECT_EQ(puzzle_fields[3], "KOT NA PŁOCIE");
    EXPECT_EQ(puzzle_fields[5], "kot");
    // No picture file: a plain picture of the board's size stands in.
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(al_get_bitmap_width(picture), 560);
    EXPECT_EQ(al_get_bitmap_height(picture), 400);
}

TEST(Puzzles, ShortLineRunsOnIntoTheNext) {
    make_sandbox({});
    sim_start();
    boot_game();
    write_catalogue("a/b/c\nd/e/f/g/h/\n");
    puzzle_count = 0;
    count_puzzles();
    load_puzzle(0);
    // Fields split only at '/', so a line with too few slashes takes the newline and the start of
    // the next line into its last field: "c\nd", then e, f and g fill fields 3 to 5.
    EXPECT_EQ(puzzle_fields[2], "c\nd");
    EXPECT_EQ(puzzle_fields[5], "g");
    load_puzzle(2);  // the empty line after the final newline: nothing to read, no crash
}

TEST(Puzzles, NoPuzzleTwiceInAGame) {
    make_sandbox({});
    puzzle_count = 20;
    for (unsigned seed = 1; seed <= 50; seed++) {
        srand(seed);
        // round_number is the global the chooser reads. Each pick is checked against
        // used_puzzles[0] to used_puzzles[round_number-1], filled in earlier rounds with the same
        // seed.
        for (round_number = 0; round_number < 13; round_number++) {
            int n = choose_puzzle();
            EXPECT_GE(n, 0);
            EXPECT_LT(n, 20);
            for (int k = 0; k < round_number; k++) EXPECT_NE(used_puzzles[k], n);
        }
    }
    puzzle_count = 13;  // exactly enough: the last deal must find the one left
    srand(7);
    for (round_number = 0; round_number < 13; round_number++) choose_puzzle();
    // Sorted, the 13 picks must be exactly 0 to 12: every puzzle once, none skipped.
    std::sort(used_puzzles, used_puzzles + 13);
    for (int k = 0; k < 13; k++) EXPECT_EQ(used_puzzles[k], k);
}
