// The final's word entry: columns solved by their letters in any order, values collected,
// the loss tile's move to the bank, the win, the clock's end and the quit button.
#include "turn_fixture.h"

#include "core/pause.h"

#include "harness/drawn.h"

#include "shell/main_loop.h"

#include <algorithm>

// Column c holds its word's letters in another order (board form: ż is I).
static const char* columns[7] = {"ketok", "mokde", "kerow", "okelm", "apmal", "kabry", "akIba"};

static void lay_final(int value = 5) {
    game_phase = phase_final;
    round_number = 13;
    std::string pool;
    for (const char* c : columns) pool += c;
    lay_board(pool);
    for (int i = 0; i < 35; i++) tile_values[i] = value;
    for (int c = 0; c < 7; c++) {
        final_solved[c] = 0;
        final_entries[c].clear();
    }
}

static void solve_before(int columns_solved) {
    for (int c = 0; c < columns_solved; c++) {
        final_solved[c] = 1;
        for (int r = 0; r < 5; r++) board_letters[5 * c + r] = tile_empty;
    }
}

// The longest stretch between two flips, from now on.
struct Gaps { double last = -1, longest = 0; };

TEST(FinalEntry, ColumnSolvedByItsLettersInAnyOrderAndOnlyOnce) {
    boot_with_words();
    lay_final();
    current_player = 2;
    player_scores[2] = 0;
    std::vector<int> uncovered;  // tiles in the order they turn over
    sim_on_flip([&uncovered] {
        for (int i = 0; i < 35; i++)
            if (tile_revealed[i] && std::find(uncovered.begin(), uncovered.end(), i) == uncovered.end())
                uncovered.push_back(i);
    });
    double enter = type_keys(0.2, "kotek", 0.2);
    press_enter(enter);
    // Backspace and a letter while the column turns over and is collected change nothing.
    sim_key(enter + 1.0, ALLEGRO_KEY_BACKSPACE, 8);
    sim_key(enter + 1.5, ALLEGRO_KEY_X, 'x');
    sim_key(enter + 3.6, ALLEGRO_KEY_DELETE, 127);
    double again = press_enter(type_keys(enter + 5.0, "domek", 0.2));
    double third = press_enter(type_keys(again + 5.0, "kotek", 0.2));
    escape_at(third + 2.0);
    play_one_turn();
    sim_on_flip(nullptr);

    EXPECT_EQ(uncovered, (std::vector<int>{0, 3, 2, 1, 4, 8, 6, 5, 9, 7}));  // k o t e k, then d o m e k
    EXPECT_EQ(final_entries[0], "kotek");
    EXPECT_EQ(final_entries[1], "domek");
    for (int c = 0; c < 7; c++) EXPECT_EQ(final_solved[c], c < 2) << "column " << c;
    EXPECT_EQ(empty_tiles(), 10);
    EXPECT_EQ(player_scores[2], 50);
    const TurnContext& t = turn_context;
    EXPECT_EQ(t.entry_mode, 0);
    EXPECT_EQ(t.letter_count, 0);
    EXPECT_EQ(t.typed_text, "");
    EXPECT_EQ(game_phase, phase_final);
}

// A refused word stays readable under its reason for a while, then goes; sound or no sound.
TEST(FinalEntry, WordThatFitsNoColumnCostsOnlyTime) {
    const char* no_column = "Nie pasuje do żadnej kolumny";
    struct Case { const char* word; double pause; const char* reason; } cases[] = {
        {"łódka", 1.3, no_column},              // known, on no column
        {"krew", 1.3, no_column},               // known, four letters: only five-letter words fill a column
        {"kotek", 1.3, no_column},              // known, and its column is already solved
        {"xyzwv", 1.0, "Nie znam tego słowa"},  // unknown
        {"kot", 0, "Za krótkie: minimum 4 litery"},  // three letters: said at once, and cleared
    };
    boot_with_words();
    for (const Case& c : cases) {
        seam_rest(0.2);
        lay_final();
        solve_before(1);
        current_player = 0;
        player_scores[0] = 12;
        bank = 40;
        Gaps gaps;
        forget_drawn();
        double start = sim_clock();
        double enter = type_keys(start + 0.1, c.word, 0.2);
        press_enter(enter);
        escape_at(enter + 3.0);
        // the flip that shows the reason shows the word too, each letter in its place
        bool reason_with_word = false;
        int letters = 0;
        for (const char* p = c.word; *p; p++) letters += (*p & 0xC0) != 0x80;
        sim_on_flip([&] {
            if (gaps.last >= 0) gaps.longest = std::max(gaps.longest, sim_clock() - gaps.last);
            gaps.last = sim_clock();
            const std::vector<Drawn>& f = frame_drawn();
            if (shown(f, c.reason) && count_bitmaps(f, letter_sheet, -1, 80, 260 + 42 * (letters - 1), 545) == 1)
                reason_with_word = true;
        });
        play_one_turn();
        sim_on_flip(nullptr);
        EXPECT_TRUE(reason_with_word) << c.word;
        EXPECT_TRUE(shown(ever_drawn(), c.reason)) << c.word;

        // waiting frames come with the cursor's blink, every 0.2 s, or with the clock's tick just after it
        if (c.pause > 0) {
            EXPECT_NEAR(gaps.longest, c.pause, 0.02) << c.word;
        } else {
            EXPECT_LE(gaps.longest, 0.27) << c.word;
        }
        const TurnContext& t = turn_context;
        EXPECT_EQ(t.typed_text, "") << c.word;
        EXPECT_EQ(t.entry_mode, 0) << c.word;
        EXPECT_EQ(player_scores[0], 12) << c.word;
        EXPECT_EQ(bank, 40) << c.word;
        EXPECT_EQ(empty_tiles(), 5) << c.word;
        // the clock went on apart from the pause: a tick every 0.75 s
        EXPECT_NEAR(t.turn_clock * 0.75, sim_clock() - start - c.pause, 0.8) << c.word;
    }
}

TEST(FinalEntry, LossTileMovesTheGainToTheBank) {
    boot_with_words();
    lay_final();
    const int values[10] = {10, 5, 0, 20, 30, 10, 10, 10, 5, 5};  // columns 0 and 1, rows 0 to 4
    for (int i = 0; i < 10; i++) tile_values[i] = values[i];
    current_player = 1;
    player_scores[1] = 0;
    bank = 100;
    std::vector<int> scores;  // the finalist's score at each flip where it changed
    sim_on_flip([&scores] {
        if (scores.empty() || scores.back() != player_scores[1]) scores.push_back(player_scores[1]);
    });
    double next = press_enter(type_keys(0.2, "domek", 0.15));
    next = press_enter(type_keys(next + 5.0, "kotek", 0.15));
    escape_at(next + 6.0);
    play_one_turn();
    sim_on_flip(nullptr);

    // 40 won on column 1; then 10 and 5 make 55, all moved to the bank by the clock (a point every
    // 0.01 s, the last nine every 0.05 s; a frame at most every 0.02 s), then 20 and 30
    ASSERT_GT(scores.size(), 10u);
    EXPECT_EQ(std::vector<int>(scores.begin(), scores.begin() + 8), (std::vector<int>{0, 10, 20, 30, 35, 40, 50, 55}));
    for (size_t i = 8; i < scores.size() - 2; i++) {
        EXPECT_GE(scores[i - 1] - scores[i], 1) << i;
        EXPECT_LE(scores[i - 1] - scores[i], scores[i - 1] <= 8 ? 1 : 2) << i;
    }
    EXPECT_EQ(std::vector<int>(scores.end() - 3, scores.end()), (std::vector<int>{0, 20, 50}));
    EXPECT_EQ(bank, 155);
    EXPECT_EQ(misses_in_row, 0);
}

// The loss and the gain on the message line, as drawn.
TEST(FinalEntry, LossAndGainShowOnTheMessageLine) {
    boot_with_words();
    lay_final();
    const int values[5] = {7, 0, 5, 5, 5};
    for (int i = 0; i < 5; i++) tile_values[i] = values[i];
    current_player = 0;
    bool first_frame_seen = false, loss_before = true;
    sim_on_flip([&] {
        if (first_frame_seen) return;
        first_frame_seen = true;
        loss_before = shown(frame_drawn(), "-7 ");
        EXPECT_TRUE(shown(frame_drawn(), "0 ", 820, 484, 0, 20, 20)) << describe(frame_drawn());
    });
    double enter = type_keys(0.01, "kotek", 0.002);
    press_enter(enter);
    sim_window(enter + 4.3, outside_closed);  // ends it at once: the last frame is the final's
    play_one_turn();
    sim_on_flip(nullptr);
    EXPECT_EQ(player_scores[0], 15);
    EXPECT_FALSE(loss_before);
    EXPECT_TRUE(shown(last_frame_drawn(), "-7 ", 265, 484, 144, 44, 44)) << describe(last_frame_drawn());
    EXPECT_TRUE(shown(last_frame_drawn(), "15 ", 820, 484, 0, 20, 20));
}

TEST(FinalEntry, SeventhColumnWinsTheFinal) {
    boot_with_words();
    sim_set_deadline(60);
    lay_final();
    solve_before(6);
    current_player = 0;
    double enter = press_enter(type_keys(0.2, "żabka", 0.2)) - 0.35;
    play_one_turn();
    EXPECT_EQ(game_phase, phase_final_won);
    EXPECT_EQ(final_entries[6], "żabka");
    EXPECT_EQ(empty_tiles(), 35);
    EXPECT_EQ(player_scores[0], 25);
    EXPECT_EQ(turn_context.entry_mode, 0);
    // five tiles uncovered 0.7 s apart, five collected 0.1 s apart, and the call ends with the last
    EXPECT_NEAR(sim_clock() - enter, 5 * 0.7 + 4 * 0.1, 0.05);
}

TEST(FinalEntry, ClockRunningOutEndsTheFinal) {
    boot_with_words();
    lay_final();
    solve_before(2);
    // Start near the end: the last twelve ticks show the 0.75 s pace.
    bool moved = false;
    sim_on_flip([&moved] {
        if (!moved) turn_context.turn_clock = 110;
        moved = true;
    });
    play_one_turn();
    sim_on_flip(nullptr);
    EXPECT_EQ(game_phase, phase_final_timeout);
    EXPECT_EQ(turn_context.entry_mode, 5);
    EXPECT_EQ(turn_context.turn_clock, 122);
    // said on screen through the 2 s before the result, not only by a sound
    EXPECT_TRUE(shown(last_frame_drawn(), "Koniec czasu", 540, 482, 220, 220, 220)) << describe(last_frame_drawn());
    EXPECT_NEAR(sim_clock(), 12 * 0.75 + 2.0, 0.1);
    EXPECT_FALSE(sim_queue_open());
}

TEST(FinalEntry, QuitButtonAsksThenTEndsTheFinalAndTheProgram) {
    boot_with_words();
    lay_final();
    sim_mouse(1.0, 930, 515, 1);
    sim_key(2.0, ALLEGRO_KEY_T, 't');
    play_one_turn();
    EXPECT_TRUE(shown(ever_drawn(), "Zakończyć grę? T / N"));
    EXPECT_NEAR(sim_clock(), 2.0, 0.01);
    EXPECT_EQ(game_phase, phase_final);
    EXPECT_FALSE(main_loop_frame());
}

// A tile turned over or taken shows so in the frame of its step, not one pause later: the last
// face drawn at a tile's place is the face of its state, and a taken tile's value lies on top.
TEST(FinalEntry, EachTileShowsItsStepInTheStepsOwnFrame) {
    boot_with_words();
    lay_final();
    int checked = 0;
    std::string wrong;
    sim_on_flip([&] {
        const std::vector<Drawn>& frame = frame_drawn();
        for (int i = 0; i < 5; i++) {  // the column "kotek" solves
            int x = tile_x[i], y = tile_y[i];
            int last_face = -1, last_face_sx = -1, last_value = -1;
            for (int j = 0; j < (int)frame.size(); j++) {
                const Drawn& d = frame[j];
                if (!d.is_text && d.source == sprite_sheet && d.sy == 2 && d.x == x + 2 && d.y == y) {
                    last_face = j;
                    last_face_sx = (int)d.sx;
                }
                if (d.is_text && d.x == x + 40 && d.text == "5") last_value = j;
            }
            if (last_face < 0 && last_value < 0) continue;  // a frame that does not draw the board
            checked++;
            bool taken = board_letters[i] == tile_empty;
            if (taken ? last_value < last_face : last_face_sx != 240 + 80 * tile_revealed[i])
                wrong += " tile " + std::to_string(i) + " at " + std::to_string(sim_clock()) + (taken ? " (taken)" : "");
        }
    });
    escape_at(press_enter(type_keys(0.2, "kotek", 0.2)) + 6.0);
    play_one_turn();
    sim_on_flip(nullptr);
    EXPECT_EQ(empty_tiles(), 5);
    EXPECT_GT(checked, 50);
    EXPECT_EQ(wrong, "");
}
