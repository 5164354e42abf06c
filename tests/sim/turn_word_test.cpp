// Word check and scoring, and each way of losing a turn, with what the main loop shows after.
#include "turn_fixture.h"

#include "shell/main_loop.h"

#include <sys/stat.h>

static const char* full_board = "kotekdomekworekmlekolampaGBDFdkaIay";  // 35 letters with ś ć ł ó ż

// The time of the first flip that shows password entry, and the turn clock then.
struct PasswordStart { double at = -1; int clock = -1; };
static void watch_password_start(PasswordStart& seen) {
    sim_on_flip([&seen] {
        if (seen.at < 0 && turn_context.entry_mode == 2) {
            seen.at = sim_clock();
            seen.clock = turn_context.turn_clock;
        }
    });
}

TEST(TurnWord, AcceptedWordScoresOnePointPerLetterAndEmptiesItsTiles) {
    struct Case { const char* word; double wait; int letters; bool capped; } cases[] = {
        {"kotek", 0, 5, false}, {"KOŚĆ", 0, 4, false}, {"łódka", 12.0, 5, true}};
    boot_with_words();
    lay_board(full_board);
    for (const Case& c : cases) {
        seam_rest(0.2);
        current_player = 1;
        player_scores[1] = 7;
        misses_in_row = 3;
        int empty_before = empty_tiles();
        PasswordStart seen;
        watch_password_start(seen);
        double enter = type_keys(sim_clock() + 0.1 + c.wait, c.word);
        press_enter(enter);
        escape_at(enter + c.letters * 0.8 + c.letters * 0.1 + 0.5);
        play_one_turn();
        sim_on_flip(nullptr);

        const TurnContext& t = turn_context;
        EXPECT_EQ(player_scores[1], 7 + c.letters) << c.word;
        EXPECT_EQ(empty_tiles(), empty_before + c.letters) << c.word;
        for (int i = 0; i < 35; i++) {
            EXPECT_EQ(tile_revealed[i], 0) << c.word << " tile " << i;
            EXPECT_EQ(tile_values[i], board_letters[i]) << c.word << " tile " << i;
        }
        EXPECT_EQ(misses_in_row, 0);
        EXPECT_EQ(current_player, 1);
        EXPECT_EQ(t.entry_mode, 2);
        EXPECT_EQ(t.typed_count, c.letters);
        EXPECT_EQ(t.letter_count, 0);
        EXPECT_EQ(t.typed_text, "");
        // uncovered 0.8 s apart, collected 0.1 s apart
        EXPECT_NEAR(seen.at - enter, c.letters * 0.8 + (c.letters - 1) * 0.1, 0.05) << c.word;
        if (c.capped) EXPECT_LE(seen.clock, 61) << c.word;  // capped at 60, plus the tick then due
        else EXPECT_LT(seen.clock, 20) << c.word;
    }
}

TEST(TurnWord, EachLostTurnLeavesWhatTheMainLoopShows) {
    struct Case {
        const char* board; const char* keys; bool enter;
        int mode, letters, typed_count, missing, cursor, clock_at_least;
        const char* text;
    } cases[] = {
        // unknown words, one with a Polish letter (four letters, five bytes); no letter check for them
        {full_board, "xyzw", true, 0, 4, 4, 0, 99, 0, "xyzw"},
        {full_board, "kąty", true, 0, 4, 4, 0, 99, 0, "k\xC4\x85ty"},
        // known, but f is on no tile (g neither: only the first missing letter is named)
        {full_board, "figa", true, 1, 4, 4, 'f' - 'a' + 1, 0, 0, "figa"},
        // known, but k stands on one tile only: its second k is the missing one
        {"kotebdomawxr", "kotek", true, 1, 5, 5, 'k' - 'a' + 1, 4, 0, "kotek"},
        // time-out with letters typed: the word is not shown again
        {full_board, "ko", false, 0, 2, 0, 0, 99, 122, ""},
    };
    boot_with_words();
    for (const Case& c : cases) {
        seam_rest(0.2);
        lay_board(c.board);
        current_player = 2;
        misses_in_row = 1;
        double start = sim_clock();
        double t = type_keys(start + 0.1, c.keys);
        if (c.enter) press_enter(t);
        play_one_turn();

        const TurnContext& tc = turn_context;
        EXPECT_EQ(tc.entry_mode, c.mode) << c.keys;
        EXPECT_EQ(tc.letter_count, c.letters) << c.keys;
        EXPECT_EQ(tc.typed_count, c.typed_count) << c.keys;
        EXPECT_EQ(tc.missing_letter, c.missing) << c.keys;
        EXPECT_EQ(tc.cursor, c.cursor) << c.keys;
        EXPECT_EQ(tc.typed_text, c.text) << c.keys;
        EXPECT_GE(tc.turn_clock, c.clock_at_least) << c.keys;
        if (c.clock_at_least == 0) EXPECT_LT(tc.turn_clock, 90) << c.keys;
        else EXPECT_NEAR(sim_clock() - start, 122 * 0.16, 0.5) << c.keys;
        EXPECT_EQ(misses_in_row, 2) << c.keys;
        EXPECT_EQ(current_player, 3) << c.keys;  // the main loop wraps it to 0
        EXPECT_FALSE(sim_queue_open());
    }
    EXPECT_EQ(read_text("nowe_slowa.txt"), "xyzw\nk\xC4\x85ty\n");
}

TEST(TurnWord, TooFewLettersOnTheBoardEndsTheRoundAtOnce) {
    boot_with_words();
    lay_board("kot");  // 32 empty tiles
    current_player = 1;
    long flips = sim_flips();
    play_one_turn();
    EXPECT_EQ(misses_in_row, 4);
    EXPECT_EQ(current_player, 1);
    EXPECT_EQ(sim_flips(), flips);
    lay_board("kote");  // 31 empty tiles: the turn goes on
    misses_in_row = 0;
    escape_at(sim_clock() + 0.5);
    play_one_turn();
    EXPECT_EQ(misses_in_row, 0);
    EXPECT_GT(sim_flips(), flips);
}

// One main-loop frame on a real-size screen after each kind of ending, read off the message line.
TEST(TurnWord, MainLoopShowsWhyTheTurnEnded) {
    struct Colour { int r, g, b; };
    const Colour unknown{200, 200, 200}, missing{220, 220, 220}, no_answer{60, 60, 20}, wrong{220, 200, 200},
        empty{220, 220, 20};
    struct Case {
        const char* what; int mode, letters, missing_letter, clock, misses; const char* text;
        std::vector<Colour> shown, hidden; bool prompt;
    } cases[] = {
        {"unknown word", 0, 4, 0, 30, 1, "xyzw", {unknown}, {missing, no_answer}, false},
        {"unknown word late in the turn", 0, 4, 0, 121, 1, "xyzw", {unknown}, {missing}, false},
        {"fourth miss", 0, 4, 0, 30, 4, "xyzw", {no_answer}, {unknown}, false},
        {"missing letter", 1, 4, 6, 30, 1, "figa", {missing}, {unknown}, false},
        {"time-out", 0, 2, 0, 122, 1, "", {missing}, {unknown}, true},
        {"wrong password", 2, 0, 0, 50, 0, "zle", {wrong}, {empty, unknown}, true},
        {"no password", 2, 0, 0, 50, 0, "", {empty}, {wrong, unknown}, true},
        {"right password", 3, 0, 0, 50, 0, "haslo a", {}, {empty, wrong, unknown}, false},
    };
    boot_with_words(turn_words(), true);
    for (const Case& c : cases) {
        lay_board(full_board);
        end_turn_as(c.mode, c.letters, c.missing_letter, c.clock, c.misses, c.text);
        ASSERT_TRUE(main_loop_frame());
        for (const Colour& k : c.shown)
            EXPECT_GT(count_colour(360, 468, 720, 520, k.r, k.g, k.b), 20) << c.what << " shows " << k.r << "," << k.g;
        for (const Colour& k : c.hidden)
            EXPECT_EQ(count_colour(360, 468, 720, 520, k.r, k.g, k.b), 0) << c.what << " hides " << k.r << "," << k.g;
        EXPECT_EQ(count_colour(380, 560, 700, 590, 200, 200, 200) > 20, c.prompt) << c.what;
    }
}

// Four misses in a row: the main loop empties the board from tile 0, one tile a frame, and marks the round 3.
TEST(TurnWord, FourthMissEmptiesTheBoardTileByTile) {
    boot_with_words();
    lay_board(full_board);
    TurnContext& t = turn_context;
    t.round_running = 1;
    round_number = 5;
    round_results[5] = 1;
    misses_in_row = 3;
    puzzle_fields[2] = "Podpowiedz 0";
    sim_key(0.1, ALLEGRO_KEY_SPACE, ' ', 0.05);
    press_enter(type_keys(0.4, "xyzw"));

    std::vector<int> empties;  // per main-loop flip after the turn
    std::vector<double> times;
    sim_on_flip([&] {
        if (sim_queue_open() || misses_in_row < 4) return;
        empties.push_back(empty_tiles());
        times.push_back(sim_clock());
        for (int i = 0; i < 35; i++) EXPECT_EQ(board_letters[i] == tile_empty, i < empty_tiles()) << "tile " << i;
    });
    for (int frames = 0; frames < 2000 && (frames < 10 || t.round_running); frames++) ASSERT_TRUE(main_loop_frame());
    sim_on_flip(nullptr);

    ASSERT_EQ(empties.size(), 35u);
    for (int k = 0; k < 35; k++) EXPECT_EQ(empties[k], k + 1);
    EXPECT_NEAR(times[34] - times[0], 34 * 0.05, 0.02);
    EXPECT_EQ(round_results[5], 3);
    EXPECT_EQ(puzzle_fields[2], "HASLO A");
    EXPECT_EQ(t.round_running, 0);
    EXPECT_EQ(t.letter_count, 0);
    EXPECT_EQ(t.clear_index, 0);
    EXPECT_EQ(current_player, 1);
}
