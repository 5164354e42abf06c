// The word database: unscrambling, the plain copy, the table and the look-up.
#include "content/words.h"
#include "core/state.h"
#include "harness/sim.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

// Stores text as the database does: each byte is raised by word_file_offset, wrapping modulo 256
// through the unsigned char cast, and load_words undoes this.
static std::string scramble(const std::string& plain) {
    std::string s = plain;
    for (char& c : s) c = (char)((unsigned char)c + word_file_offset);
    return s;
}

// Writes the stored bytes as media/bazaH.txt in a fresh sandbox and empties the table first, so no
// word from an earlier test can be found.
static void load_from(const std::string& stored) {
    make_sandbox({});
    std::ofstream("media/bazaH.txt", std::ios::binary) << stored;
    word_count = 0;
    for (std::string& w : words) w.clear();
    load_words();
}

TEST(Words, ThreeWordsEachFollowedBySeparator) {
    load_from(scramble("domekqlampaqkotyq"));
    // Three words give 4: slot 0 stays empty, the words fill slots 1 to 3, and the empty read
    // after the last separator counts as slot 4.
    EXPECT_EQ(word_count, 4);
    EXPECT_EQ(words[0], "");
    EXPECT_EQ(words[1], "domek");
    EXPECT_EQ(words[3], "koty");
    EXPECT_EQ(words[4], "");
    for (const char* w : {"domek", "lampa", "koty"}) EXPECT_TRUE(find_word(w)) << w;
    // The decoded text is also written out as the plain copy media/pxx.txt.
    EXPECT_EQ(read_text("media/pxx.txt"), "domekqlampaqkotyq");
}

TEST(Words, LastWordWithoutSeparatorIsNeverFound) {
    load_from(scramble("domekqlampaqkoty"));
    EXPECT_EQ(word_count, 3);
    EXPECT_EQ(words[3], "koty");
    // Without a trailing separator the last word is stored, but the look-up does not reach it.
    EXPECT_FALSE(find_word("koty"));
    EXPECT_TRUE(find_word("lampa"));
}

TEST(Words, LookUpIsExact) {
    load_from(scramble("żółwqkrzesłoq"));
    EXPECT_TRUE(find_word("żółw"));
    EXPECT_TRUE(find_word("krzesło"));
    for (const char* w : {"Żółw", "zolw", "krzesło ", " krzesło", "krzesł"}) EXPECT_FALSE(find_word(w)) << w;
}

TEST(Words, OnlyTheFirstLineCountsAndDecodingWraps) {
    // A stored byte below the offset decodes to a byte near 255: such a word is skipped, not dealt.
    std::string stored = scramble("domekqlampaq") + "\n" + scramble("ukrytyq");
    load_from(stored);
    // Text after the first newline is ignored: two words plus the empty read give 3.
    EXPECT_EQ(word_count, 3);
    EXPECT_FALSE(find_word("ukryty"));
    load_from(std::string("\x02", 1) + scramble("q") + scramble("domekq"));
    // The stored byte 0x02 decodes below zero and wraps to 0xFB, a one-byte word off the board.
    EXPECT_EQ((unsigned char)read_text("media/pxx.txt")[0], 0xFB);
    EXPECT_TRUE(find_word("domek"));
    // The skipped word takes no slot, so domek and the empty read give 2.
    EXPECT_EQ(word_count, 2);
}

TEST(Words, MissingOrEmptyDatabaseLeavesOneEmptyRead) {
    make_sandbox({});
    word_count = 0;
    load_words();
    EXPECT_EQ(word_count, 1);
    EXPECT_EQ(read_text("media/pxx.txt"), "");
    load_from("");
    EXPECT_EQ(word_count, 1);
    EXPECT_FALSE(find_word("domek"));
}

TEST(Words, WordsWithCharactersOffTheBoardAreSkipped) {
    load_from(scramble("domekqkot!qCAPSqmamaqéclairqxylofonq"));
    // Words with '!', capitals or é are dropped without taking a slot: three kept plus the empty
    // read give 4.
    EXPECT_EQ(word_count, 4);
    EXPECT_EQ(words[1], "domek");
    EXPECT_EQ(words[2], "mama");
    EXPECT_EQ(words[3], "xylofon");
    EXPECT_FALSE(find_word("kot!"));
}

TEST(Words, TableStopsAtItsEnd) {
    std::string plain;
    for (int i = 0; i < 9500; i++) plain += "abcdq";
    load_from(scramble(plain));
    // 9500 words are offered, but the table takes 8999 at most.
    EXPECT_EQ(word_count, 8999);
}

TEST(Words, UnwritablePlainCopyStillLoadsFromMemory) {
    // A folder in the copy's place fails its writing and reading as a read-only media folder does,
    // also for root.
    make_sandbox({{"domek", "lampa"}});
    mkdir("media/pxx.txt", 0755);
    word_count = 0;
    load_words();
    // The words still come from memory: two words plus the empty read give 3.
    EXPECT_EQ(word_count, 3);
    EXPECT_TRUE(find_word("lampa"));
}
