// Word entry: characters to letters, the 13-byte limit, erasing, the key repeat, the ways out.
#include "turn_fixture.h"

#include <sys/stat.h>

// Types keys into a fresh turn and leaves it with Escape.
static void type_into_turn(const std::string& keys) {
    seam_rest(0.2);  // the last turn's Escape is released
    double t = type_keys(sim_clock() + 0.1, keys);
    escape_at(t + 0.3);
    play_one_turn();
}

TEST(TurnEntry, CharactersBecomeSmallLettersCodesAndText) {
    struct Case { const char* keys; const char* text; std::vector<int> codes; } cases[] = {
        {"ALA", "ala", {0, 11, 0}},
        {"ŻółW", "żółw", {34, 31, 29, 22}},
        {"ĄĆĘŁŃÓŚŹŻ", "ąćęłńó", {26, 27, 28, 29, 30, 31}},                  // 12 bytes: the seventh is refused
        {"abcdefghijklmn", "abcdefghijklm", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"abcdefghijkląm", "abcdefghijklm", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},  // ą needs two bytes
        {"kość\b", "koś", {10, 14, 32}},                                  // Backspace takes both bytes of ć
        {"\b\x7f" "ab\x7f", "a", {0}},                                    // Delete too; nothing to erase is fine
        {"a1.,;\t ß€b", "ab", {0, 1}},                                    // digits, punctuation, Tab, space, others
    };
    boot_with_words();
    lay_board("kotekdomekworekmlekolampa");
    for (const Case& c : cases) {
        type_into_turn(c.keys);
        const TurnContext& t = turn_context;
        EXPECT_EQ(t.typed_text, c.text) << c.keys;
        ASSERT_EQ(t.letter_count, (int)c.codes.size()) << c.keys;
        for (size_t k = 0; k < c.codes.size(); k++) EXPECT_EQ(typed_letters[k], c.codes[k]) << c.keys << " at " << k;
        EXPECT_EQ(t.entry_mode, 0);
        EXPECT_FALSE(sim_queue_open());
    }
}

TEST(TurnEntry, HeldKeyRepeatsAboutEveryFifthOfASecond) {
    struct Case { double hold; const char* text; } cases[] = {{0.05, "a"}, {0.15, "a"}, {1.0, "aaaaa"}, {2.0, "aaaaaaaaaa"}};
    boot_with_words();
    lay_board("kotekdomekworekmlekolampa");
    for (const Case& c : cases) {
        seam_rest(0.2);
        double start = sim_clock() + 0.1;
        sim_key(start, ALLEGRO_KEY_A, 'a', c.hold);
        escape_at(start + c.hold + 0.5);
        play_one_turn();
        EXPECT_EQ(turn_context.typed_text, c.text) << "held " << c.hold << " s";
    }
}

TEST(TurnEntry, EscapeThenTLeavesAtOnceWithTheEntryAsItWas) {
    boot_with_words();
    lay_board("kotekdomekworekmlekolampa");
    double t = type_keys(0.1, "kot");
    escape_at(t);
    play_one_turn();
    EXPECT_EQ(turn_context.typed_text, "kot");
    EXPECT_EQ(turn_context.letter_count, 3);
    EXPECT_LT(sim_clock(), t + 0.06);  // T comes 0.05 s after Escape
}

TEST(TurnEntry, ShortWordDoesNothingAndTheClockRunsOn) {
    boot_with_words();
    lay_board("kotekdomekworekmlekolampa");
    double t = press_enter(type_keys(0.1, "kot"));
    escape_at(t + 1.0);
    play_one_turn();
    EXPECT_EQ(turn_context.entry_mode, 0);
    EXPECT_EQ(turn_context.typed_text, "kot");
    EXPECT_EQ(turn_context.typed_count, 0);
    EXPECT_EQ(misses_in_row, 0);
    EXPECT_GE(turn_context.turn_clock, 12);  // about 2.5 s of ticks
}

TEST(TurnEntry, NewWordsFileThatCannotBeOpenedChangesNothing) {
    boot_with_words();
    lay_board("kotekdomekworekmlekolampa");
    mkdir("nowe_slowa.txt", 0755);  // a folder in its place cannot be opened for appending, even by root
    press_enter(type_keys(0.1, "xyzw"));
    play_one_turn();
    EXPECT_EQ(turn_context.typed_count, 4);
    EXPECT_EQ(misses_in_row, 1);
    EXPECT_EQ(current_player, 1);
    EXPECT_FALSE(sim_queue_open());
}
