// The texts, marks and boxes of the main screen as a player reads them: what is drawn, where and
// in which colour, read off the drawing calls themselves.
#include "turn_fixture.h"

#include "board/round_clock.h"
#include "board/button_faces.h"
#include "board/scene.h"
#include "final/qualify.h"
#include "harness/drawn.h"
#include "shell/main_loop.h"
#include "turn/final_entry.h"
#include "turn/password.h"
#include "ui/help.h"

#include <numeric>

// 35 characters, one for each of the board's 35 tiles, handed to lay_board as they stand.
static const char* full_board = "kotekdomekworekmlekolampaGBDFdkaIay";

// Sets the category and hint fields and lays the board, then clears the record so that each test
// sees only its own drawing calls.
static void boot_scene() {
    boot_with_words();
    puzzle_fields[1] = "Kategoria 0";
    puzzle_fields[2] = "Podpowiedz 0";
    lay_board(full_board);
    forget_drawn();
}

// Draws what a main-loop frame draws under its messages and returns it.
static const std::vector<Drawn>& scene_frame(int mode, int clock = 0) {
    // Clears the record first, so the returned list holds only this scene and board. Each test
    // reads it before the next call.
    forget_drawn();
    draw_scene(mode, clock);
    draw_board();
    return frame_drawn();
}

TEST(ScreenTexts, TopLineFollowsTheEntryModeAndTheFieldsStayInPlace) {
    boot_scene();
    // Modes 0-2 put the hint on the top line, mode 3 puts the password there, and modes 4 and 5
    // put neither. The category at (122, 92) is expected in every mode.
    struct Case { int mode; const char* top; } cases[] = {
        {0, "Podpowiedz 0"}, {1, "Podpowiedz 0"}, {2, "Podpowiedz 0"}, {3, "HASLO A"}, {4, nullptr}, {5, nullptr}};
    for (const Case& c : cases) {
        const std::vector<Drawn>& f = scene_frame(c.mode);
        EXPECT_TRUE(shown(f, "Kategoria 0", 122, 92, 20, 200, 18)) << c.mode << describe(f);
        EXPECT_EQ(shown(f, "Podpowiedz 0", 530, 32, 22, 22, 22), c.top && std::string(c.top) == "Podpowiedz 0") << c.mode;
        EXPECT_EQ(shown(f, "HASLO A", 530, 32, 22, 22, 22), c.top && std::string(c.top) == "HASLO A") << c.mode;
    }
}

TEST(ScreenTexts, CountersRoundAndPlayers) {
    boot_scene();
    round_number = 7;
    word_count = 1234;
    puzzle_count = 56;
    bank = 780;
    player_scores[0] = 12;
    player_scores[1] = -3;
    player_scores[2] = 0;
    for (int on_turn = 0; on_turn < 3; on_turn++) {
        current_player = on_turn;
        const std::vector<Drawn>& f = scene_frame(0);
        EXPECT_TRUE(shown(f, "1234", 216, 155, 199, 199, 199)) << describe(f);
        EXPECT_TRUE(shown(f, "56", 216, 185, 199, 199, 199));
        EXPECT_TRUE(shown(f, "780", 216, 215, 20, 200, 80));
        EXPECT_TRUE(shown(f, "Runda: 7", 122, 295, 200, 200, 20));
        const char* names[] = {"gr.A", "gr.B", "gr.C"};
        const char* scores[] = {"12", "-3", "0"};
        for (int p = 0; p < 3; p++) {
            // The player on turn is drawn in grey 200 and the others in 133. Names start at x 115
            // and scores at x 330, and both move 300 px per player.
            int grey = p == on_turn ? 200 : 133;
            EXPECT_TRUE(shown(f, names[p], 115 + 300 * p, 658, grey, grey, grey)) << names[p] << " on turn " << on_turn;
            EXPECT_TRUE(shown(f, scores[p], 330 + 300 * p, 660, grey, grey, grey)) << names[p] << " on turn " << on_turn;
        }
    }
    // In the final, the round counter is not drawn at all.
    game_phase = phase_final;
    EXPECT_FALSE(shown(scene_frame(0), "Runda: 7"));
}

TEST(ScreenTexts, RoundMarksAndMissMarks) {
    boot_scene();
    round_number = 5;
    // The rounds after round_number carry marks in round_results, but they must not be drawn.
    int marks[13] = {0, 2, 3, 1, 2, 1, 3, 3};  // round 6 and 7 are not reached: no mark for them
    std::copy(marks, marks + 13, round_results);
    const std::vector<Drawn>& f = scene_frame(0);
    for (int r = 1; r <= 5; r++)
        EXPECT_EQ(count_bitmaps(f, sprite_sheet, 10 + 10 * marks[r], 80, 36 + 15 * (r - 1), 470), 1) << "round " << r;
    for (int r = 6; r <= 12; r++) EXPECT_EQ(count_bitmaps(f, sprite_sheet, -1, -1, 36 + 15 * (r - 1), 470), 0) << r;
    round_number = 0;
    // With round_number 0, no mark is drawn anywhere on row 470.
    EXPECT_EQ(count_bitmaps(scene_frame(0), sprite_sheet, -1, 80, -1, 470), 0);

    struct Case { int misses, mode, plain, warning; } cases[] = {
        {0, 0, 0, 0}, {1, 0, 1, 0}, {2, 0, 2, 0}, {3, 2, 3, 0}, {3, 0, 3, 3}, {4, 0, 0, 0}};
    for (const Case& c : cases) {
        misses_in_row = c.misses;
        const std::vector<Drawn>& g = scene_frame(c.mode);
        for (int i = 0; i < 3; i++) {
            EXPECT_EQ(count_bitmaps(g, sprite_sheet, 20, 90, 239, 551 + 14 * i), i < c.plain ? 1 : 0) << c.misses;
            EXPECT_EQ(count_bitmaps(g, sprite_sheet, 41, 81, 239, 551 + 14 * i), i < c.warning ? 1 : 0) << c.misses;
        }
    }
}

TEST(ScreenTexts, RoundClockReadsMinutesAndSecondsWithLeadingZeros) {
    boot_scene();
    // seconds, minutes as drawn (with the colon's room), seconds as drawn last, the bonus shown
    struct Case { int clock; const char *minutes, *seconds, *bonus; } cases[] = {
        {0, "00 ", "00", "0"}, {5, "00 ", "05", "150"}, {60, "01 ", "00", "150"}, {65, "01 ", "05", "100"},
        {130, "02 ", "10", "50"}, {599, "09 ", "59", "0"}, {600, "10 ", "00", "0"}};
    for (const Case& c : cases) {
        forget_drawn();
        int clock = c.clock;
        draw_round_clock(clock);
        const std::vector<Drawn>& f = frame_drawn();
        EXPECT_TRUE(shown(f, ":", 125, 348, 20, 200, 80)) << c.clock;
        EXPECT_TRUE(shown(f, c.minutes, 125, 350, 20, 200, 80)) << c.clock << describe(f);
        ASSERT_FALSE(f.empty());
        // the seconds drawn last are the ones on top
        const Drawn* seconds = nullptr;
        // Keeps overwriting the pointer, so the last text drawn at (169, 350) wins; that one ends
        // up on top.
        for (const Drawn& d : f)
            if (d.is_text && d.x == 169 && d.y == 350) seconds = &d;
        ASSERT_NE(seconds, nullptr) << c.clock;
        EXPECT_EQ(seconds->text, c.seconds) << c.clock;
        EXPECT_TRUE(shown(f, c.bonus, 215, 245, 20, 200, 80)) << c.clock;
    }
    game_phase = phase_final;
    forget_drawn();
    int clock = 30;
    draw_round_clock(clock);
    // In the final the round clock draws nothing at all.
    EXPECT_TRUE(frame_drawn().empty());
}

TEST(ScreenTexts, MissingLetterBoxSitsUnderTheCursorLetter) {
    boot_scene();
    // The letters are stored as offsets from 'a', so 'k' is 10.
    for (int i = 0; i < 5; i++) typed_letters[i] = "kotek"[i] - 'a';
    for (int cursor : {0, 3, 4, (int)no_cursor}) {
        forget_drawn();
        draw_typed_letters(5, cursor);
        const std::vector<Drawn>& f = frame_drawn();
        int boxes = 0;
        for (const Drawn& d : f)
            if (d.source == sprite_sheet && d.sx == 41 && d.sy == 81) {
                boxes++;
                // The box moves 42 px per letter from x 264. Cursor 3 puts it at x 390, 4 px right
                // of the letter drawn at x 386.
                EXPECT_EQ(d.x, 264 + 42 * cursor);
                EXPECT_EQ(d.y, 548);
                EXPECT_EQ(d.w, 46);
                EXPECT_EQ(d.h, 56);
            }
        EXPECT_EQ(boxes, cursor == no_cursor ? 0 : 1) << cursor;
        for (int i = 0; i < 5; i++)
            EXPECT_EQ(count_bitmaps(f, letter_sheet, 52 * typed_letters[i], 80, 260 + 42 * i, 545), 1) << i;
    }
}

TEST(ScreenTexts, FinalBoardAndLeftPanel) {
    boot_scene();
    game_phase = phase_final;
    for (int i = 0; i < 35; i++) tile_values[i] = 5 + i;
    tile_values[12] = 0;
    // Tile 12 is a loss tile (value 0) and tile 13 a bonus tile (value 18); both are emptied so
    // that their values are drawn.
    board_letters[12] = board_letters[13] = tile_empty;  // an emptied loss tile and an emptied bonus
    const char* words7[7] = {"kotek", "domek", "worek", "mleko", "lampa", "ślęża", "rybak"};
    for (int j = 0; j < 7; j++) final_words[j] = words7[j];
    final_solved[1] = 1;
    final_entries[1] = "domek";
    for (int mode : {0, 5}) {
        const std::vector<Drawn>& f = scene_frame(mode);
        EXPECT_TRUE(shown(f, "Ukryte hasła", 122, 265, 166, 166, 166)) << describe(f);
        for (int k = 1; k <= 7; k++) {
            EXPECT_TRUE(shown(f, std::to_string(k) + " .", 70, 297 + 28 * (k - 1), 166, 166, 166)) << k;
            EXPECT_TRUE(shown(f, std::to_string(k), 260 + 80 * (k - 1) + 40, 36, 22, 222, 22)) << k;
        }
        // Word 2 is solved, so its entry is drawn in green at y 291 + 28 = 319. It is never drawn
        // in the grey used for unsolved words.
        EXPECT_TRUE(shown(f, "domek", 95, 319, 22, 222, 22));
        // Unsolved words are listed in grey only in mode 5.
        for (int j : {0, 2, 6}) EXPECT_EQ(shown(f, words7[j], 95, 291 + 28 * j, 111, 111, 111), mode == 5) << j;
        EXPECT_FALSE(shown(f, "domek", 95, 319, 111, 111, 111));
        EXPECT_TRUE(shown(f, "X", tile_x[12] + 40, tile_y[12] + 16, 222, 66, 22));
        // Tile 13's value is 5 + 13 = 18, drawn in yellow because the tile is empty.
        EXPECT_TRUE(shown(f, "18", tile_x[13] + 40, tile_y[13] + 22, 199, 199, 99));
        EXPECT_TRUE(shown(f, "5", tile_x[0] + 40, tile_y[0] + 22, 199, 199, 99));  // drawn, then covered by its face
    }
}

TEST(ScreenTexts, ButtonsCaptionsHighlightAndDimming) {
    boot_scene();
    const char* captions[3] = {"INFO", "OPIS GRY", "WYJSCIE"};
    for (int phase : {phase_rounds, phase_final})
        for (int hovered = 0; hovered <= 3; hovered++) {
            game_phase = phase;
            clicked_button = hovered;
            forget_drawn();
            draw_buttons();
            const std::vector<Drawn>& f = frame_drawn();
            for (int u = 0; u < 3; u++) {
                EXPECT_TRUE(shown(f, captions[u], 930, 404 + 50 * u, 133, 133, 133)) << captions[u];
                // A caption lights only when its button is the hovered one (clicked_button = u +
                // 1). In the final, only the third button can light; hovered 0 lights none.
                bool lit = hovered == u + 1 && (phase == phase_rounds || u == 2);
                EXPECT_EQ(shown(f, captions[u], 930, 404 + 50 * u, 199, 199, 199), lit)
                    << captions[u] << " hovered " << hovered << " phase " << phase;
            }
        }
    // During a turn the buttons that do not work are dimmed: all three in the rounds, two in the final.
    for (int phase : {phase_rounds, phase_final}) {
        game_phase = phase;
        forget_drawn();
        grey_out_buttons();
        const std::vector<Drawn>& f = frame_drawn();
        int dimmed = phase == phase_final ? 2 : 3;
        // The record must hold exactly the dim rectangles, one per button, each 140 x 40 at x 860,
        // stepping 50 px down from y 395.
        ASSERT_EQ((int)f.size(), dimmed);
        for (int u = 0; u < dimmed; u++) {
            EXPECT_EQ(f[u].x, 860);
            EXPECT_EQ(f[u].y, 395 + 50 * u);
            EXPECT_EQ(f[u].w, 140);
            EXPECT_EQ(f[u].h, 40);
            EXPECT_EQ(f[u].sx, 80);
            EXPECT_EQ(f[u].sy, 80);
            EXPECT_EQ(f[u].r, 100);
            EXPECT_EQ(f[u].a, 150);
        }
    }
}

// One main-loop frame after each kind of turn ending: the message line, exactly.
TEST(ScreenTexts, MainLoopSaysWhyTheTurnEnded) {
    struct Message { const char* text; int x, y, r, g, b; };
    // Each message's expected text, position and colour; a frame must show exactly the ones a case
    // lists.
    const Message unknown{"Nie znam tego słowa", 540, 482, 200, 200, 200},
        missing{"brakuje litery", 500, 484, 220, 220, 220}, time_up{"Koniec czasu", 540, 484, 220, 220, 220},
        no_answer{"Runda bez odpowiedzi", 530, 484, 60, 60, 20}, wrong{"Złe hasło", 540, 484, 220, 200, 200},
        empty{"Nie podano hasła", 540, 484, 220, 220, 20}, prompt{"< SPACE > to start", 540, 560, 200, 200, 200};
    const std::vector<Message> all = {unknown, missing, time_up, no_answer, wrong, empty, prompt};
    struct Case {
        // The case fields are handed, with the case's text, to end_turn_as to set up how the turn
        // ended.
        const char* what; int mode, letters, missing_letter, clock, misses; const char* text;
        std::vector<Message> shown;
    } cases[] = {
        {"unknown word", 0, 4, 0, 30, 1, "xyzw", {unknown}},
        {"unknown word late in the turn", 0, 4, 0, 121, 1, "xyzw", {unknown}},
        {"fourth miss", 0, 4, 0, 30, 4, "xyzw", {no_answer}},
        {"missing letter", 1, 4, 6, 30, 1, "figa", {missing}},
        {"time-out", 0, 2, 0, 122, 1, "", {time_up, prompt}},
        {"wrong password", 2, 0, 0, 50, 0, "zle", {wrong, prompt}},
        {"no password", 2, 0, 0, 50, 0, "", {empty, prompt}},
        {"right password", 3, 0, 0, 50, 0, "haslo a", {}},
    };
    boot_scene();
    for (const Case& c : cases) {
        lay_board(full_board);
        end_turn_as(c.mode, c.letters, c.missing_letter, c.clock, c.misses, c.text);
        // Marks the game as started and resets clear_index before the frame is drawn.
        turn_context.game_started = 1;
        turn_context.clear_index = 0;
        ASSERT_TRUE(main_loop_frame());
        const std::vector<Drawn>& f = last_frame_drawn();
        for (const Message& m : all) {
            // A message is expected only if the case lists it. Every other message in `all` must
            // be absent, so stray lines are caught too.
            bool expected = std::any_of(c.shown.begin(), c.shown.end(), [&](const Message& s) { return s.text == m.text; });
            EXPECT_EQ(shown(f, m.text, m.x, m.y, m.r, m.g, m.b), expected) << c.what << ": " << m.text << describe(f);
        }
        if (c.missing_letter) {  // the missing letter's small glyph beside the message
            // The glyph is cut at 52 * (missing_letter - 1), so letter 6 is cut at x 260 and drawn
            // at (600, 468).
            EXPECT_EQ(count_bitmaps(f, letter_sheet, 52 * (c.missing_letter - 1), 80, 600, 468), 1) << c.what;
        }
    }
}

// "No to... zaczynamy" greets the players until the first round starts, and never comes back.
TEST(ScreenTexts, OpeningLineUntilTheFirstRound) {
    make_sandbox({{"domek", "lampa", "kotek", "rower", "mleko"}, 13});
    sim_start();
    sim_set_deadline(600);
    ASSERT_TRUE(start_up());
    double t0 = sim_clock();
    // Matches the greeting's text, position and green colour in the last frame drawn.
    auto greeting = [] { return shown(last_frame_drawn(), "No to... zaczynamy", 540, 250, 20, 180, 20); };
    ASSERT_TRUE(main_loop_frame());
    EXPECT_TRUE(greeting());
    EXPECT_TRUE(shown(last_frame_drawn(), "< SPACE > to start", 540, 560, 200, 200, 200));
    while (sim_clock() < t0 + 2) ASSERT_TRUE(main_loop_frame());
    EXPECT_TRUE(greeting());

    // Space starts the round and its first turn; an unknown word ends the turn.
    sim_key(t0 + 2.0, ALLEGRO_KEY_SPACE, ' ', 0.05);
    press_enter(type_keys(t0 + 6.0, "xyzw", 0.2));
    // Runs until the game has started, every queued key has been used, and at least 8 s have
    // passed.
    while (turn_context.game_started == 0 || sim_queue_open() || sim_clock() < t0 + 8) {
        ASSERT_TRUE(main_loop_frame());
        if (turn_context.game_started) {
            EXPECT_FALSE(greeting()) << "at " << sim_clock() - t0;
        }
    }
    EXPECT_EQ(round_number, 1);
    // A new game entered this way must not bring the greeting back for any of the next five
    // frames.
    game_phase = phase_new_game;  // T on a result screen: a new game, but no greeting
    for (int i = 0; i < 5; i++) {
        ASSERT_TRUE(main_loop_frame());
        EXPECT_FALSE(greeting());
    }
}

TEST(ScreenTexts, FinalistIsAnnouncedByTheLetterOfTheirLabel) {
    struct Case { int scores[3]; const char* text; } cases[] = {
        {{40, 25, 10}, "Do finału przechodzi gracz A"},
        {{10, 50, 30}, "Do finału przechodzi gracz B"},
        {{0, 0, 90}, "Do finału przechodzi gracz C"}};
    for (const Case& c : cases) {
        boot_scene();
        round_number = 12;
        std::copy(c.scores, c.scores + 3, player_scores);
        double shown_at = -1, gone_at = -1;
        sim_on_flip([&] {
            // A frame counts when the text is drawn there in its colour and place, or when the
            // frame drew nothing and the last drawn frame held it.
            bool on = shown(frame_drawn(), c.text, 530, 265, 120, 220, 220) ||
                      (frame_drawn().empty() && shown(last_frame_drawn(), c.text));
            if (shown_at < 0 && on) shown_at = sim_clock();
            if (shown_at >= 0 && gone_at < 0 && !on) gone_at = sim_clock();
        });
        start_round(&turn_context.round_running);
        sim_on_flip(nullptr);
        ASSERT_GE(shown_at, 0) << c.text;
        // The time from the first frame showing the text to the first frame without it.
        EXPECT_NEAR(gone_at - shown_at, 2.1, 0.05) << c.text;  // it stays 2.1 s
        EXPECT_EQ(game_phase, phase_final);
    }
}

// The final's loss: the screen freezes with "Zabieramy Ci te:" beside the amount, then the points go
// to the bank one by one, fast while many are left, slower for the last 99 and slowest for the last 9.
// The points go by the clock: a frame shows the amounts as they stand, at most every 20 ms.
TEST(ScreenTexts, PenaltyScreenCountsThePointsIntoTheBank) {
    // Covers one amount from each pace (under 10, under 100, over 99) and one in the thousands,
    // each with its own label x.
    struct Case { int points, label_x; } cases[] = {{7, 780}, {60, 700}, {450, 740}, {1200, 720}};
    for (const Case& c : cases) {
        boot_scene();
        game_phase = phase_final;
        current_player = 1;
        // Starting at points + 40 means the score must end at 40 once every point has moved to the
        // bank.
        player_scores[1] = c.points + 40;
        bank = 5;
        misses_in_row = c.points;
        std::vector<double> flip_times;
        bool labels_every_frame = true;
        sim_on_flip([&] {
            flip_times.push_back(sim_clock());
            const std::vector<Drawn>& f = frame_drawn();
            // Every flip must show the bank and player 1's score as they stand at that moment.
            labels_every_frame &= shown(f, std::to_string(bank), 216, 215, 20, 200, 80) &&
                                  shown(f, std::to_string(player_scores[1]), 630, 660, 200, 200, 200);
        });
        double start = sim_clock();
        forget_drawn();
        take_points_to_bank(0, 30);
        sim_on_flip(nullptr);

        TextQuery label{"Zabieramy Ci te:", (float)c.label_x, 484, 140, 40, 40};
        label.screen_only = false;
        EXPECT_EQ(count_texts(ever_drawn(), label), 1) << c.points << describe(ever_drawn());
        TextQuery amount{std::to_string(c.points) + " ", 820, 484, 0, 20, 20};
        amount.screen_only = false;
        EXPECT_EQ(count_texts(ever_drawn(), amount), 1) << c.points;
        EXPECT_TRUE(labels_every_frame) << c.points;
        // At most one flip per point. At least the last nine points each get a frame, or every
        // point when there are fewer than nine.
        ASSERT_LE((int)flip_times.size(), c.points);
        ASSERT_GE((int)flip_times.size(), std::min(c.points, 9));  // the last nine at least, one a frame
        EXPECT_EQ(bank, 5 + c.points);
        EXPECT_EQ(player_scores[1], 40);
        double expected = 0;
        // Each point waits by how many are left. For 60 points, that is 51 * 0.01 + 9 * 0.05 =
        // 0.96 s. For 450, it is 351 * 0.001 + 90 * 0.01 + 9 * 0.05 = 1.701 s.
        for (int left = c.points; left >= 1; left--) expected += left <= 9 ? 0.05 : left <= 99 ? 0.01 : 0.001;
        double took = sim_clock() - start;  // however many frames were shown
        EXPECT_NEAR(took, expected, 0.003) << c.points;
        // the last nine points come 0.05 s apart
        size_t n = flip_times.size();
        // Only larger amounts are checked, so that the last two frames both fall among the last
        // nine points.
        if (c.points > 10) {
            EXPECT_NEAR(flip_times[n - 1] - flip_times[n - 2], 0.05, 0.001);
        }
    }
}

// The headings of the two help screens, over the game as it stood.
TEST(ScreenTexts, HelpScreensHeadings) {
    boot_scene();
    // Both help screens return after one frame, with the game's scene drawn beneath them.
    show_rules_screen(0, 0, 0);  // no mouse button held: one frame
    EXPECT_TRUE(shown(last_frame_drawn(), "Skrócony opis i zasady gry", 240, 53, 160, 160, 20))
        << describe(last_frame_drawn());
    EXPECT_TRUE(shown(last_frame_drawn(), "Kategoria 0", 122, 92, 20, 200, 18));  // the game shows beneath
    show_info_screen(0, 0, 0);
    EXPECT_TRUE(shown(last_frame_drawn(), "--- Informacje o grze ---", 530, 140, 160, 160, 20))
        << describe(last_frame_drawn());
}
