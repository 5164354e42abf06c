// Word entry: characters to letters, the 13-letter limit, erasing, the key repeat, the ways out,
// and words too short to count.
#include "turn_fixture.h"

#include "harness/drawn.h"

#include <sys/stat.h>

static int letters_in_text(const std::string& s) {
    int n = 0;
    for (unsigned char b : s) n += (b & 0xC0) != 0x80;
    return n;
}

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
        // thirteen letters, whatever their bytes: the fourteenth is refused
        {"ĄĆĘŁŃÓŚŹŻąćęłń", "ąćęłńóśźżąćęł", {26, 27, 28, 29, 30, 31, 32, 33, 34, 26, 27, 28, 29}},
        {"abcdefghijklmn", "abcdefghijklm", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
        {"abcdefghijkląm", "abcdefghijklą", {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 26}},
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

// Three letters never count, known or not, with Polish letters or without: Enter says so on the
// message line until the entry changes, and costs nothing. In the final too.
TEST(TurnEntry, ThreeLettersNeverCountAndEnterSaysSo) {
    struct Case { const char* word; bool final; } cases[] = {
        {"kot", false}, {"łeb", false}, {"wąż", false}, {"xyz", false}, {"kot", true}, {"koń", true},
    };
    std::vector<std::string> words = turn_words();
    for (const char* w : {"kot", "łeb", "wąż", "koń"}) words.push_back(w);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.word) + (c.final ? " in the final" : ""));
        boot_with_words(words);
        lay_board("kotekdomekworekmlekolampaDebwAIExyz");
        for (int i = 0; i < 35; i++) tile_values[i] = 5;
        if (c.final) game_phase = phase_final, round_number = 13;
        double enter = type_keys(0.1, c.word);
        press_enter(enter);
        double typed_on = enter + 1.5;
        sim_key(typed_on, ALLEGRO_KEY_BACKSPACE, 8);
        double quit = typed_on + 1.0;
        escape_at(quit);
        struct Seen { double at; bool note, prompt; };
        std::vector<Seen> seen;
        sim_on_flip([&seen] {
            seen.push_back({sim_clock(), shown(frame_drawn(), "Za krótkie: minimum 4 litery", 530, 484, 140, 40, 40),
                            shown(frame_drawn(), "wpisz słowo", 530, 484, 20, 20, 120)});
        });
        play_one_turn();
        sim_on_flip(nullptr);

        const TurnContext& t = turn_context;
        EXPECT_EQ(t.entry_mode, mode_word);
        // the rounds keep the letters (the Backspace took the third); the final clears them, as it
        // clears every word it refuses, so that nothing typed next glues onto them
        EXPECT_EQ(letters_in_text(t.typed_text), c.final ? 0 : 2);
        EXPECT_EQ(t.typed_count, 0);
        EXPECT_EQ(misses_in_row, 0);
        EXPECT_EQ(current_player, 0);
        EXPECT_EQ(read_text("nowe_slowa.txt"), "");
        EXPECT_GE(t.turn_clock, c.final ? 3 : 15);  // the clock ran on
        int notes = 0;
        for (const Seen& s : seen) {
            if (s.at < enter) { EXPECT_TRUE(s.prompt && !s.note) << s.at; }
            if (s.at > enter + 0.05 && s.at < typed_on) { EXPECT_TRUE(s.note && !s.prompt) << s.at; }
            if (s.at > typed_on + 0.05 && s.at < quit) { EXPECT_TRUE(s.prompt && !s.note) << s.at; }
            notes += s.note;
        }
        EXPECT_GT(notes, 0);
        game_phase = phase_rounds;
    }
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
