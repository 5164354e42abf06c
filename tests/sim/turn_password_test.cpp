// The round clock's bonus, password entry with its spaces, the bonus count and the round's end.
#include "turn_fixture.h"

#include "board/round_clock.h"
#include "turn/password.h"

TEST(TurnPassword, BonusFallsWithTheRoundClock) {
    struct Case { int seconds, bonus; } cases[] = {{0, 0},     {1, 150},  {60, 150}, {61, 100}, {120, 100},
                                                   {121, 50}, {180, 50}, {181, 0},  {600, 0}};
    boot_with_words();
    for (const Case& c : cases) {
        int clock = c.seconds;
        password_bonus = -1;
        draw_round_clock(clock);
        EXPECT_EQ(password_bonus, c.bonus) << c.seconds << " s";
    }
    game_phase = phase_final;  // the final has no round clock
    int clock = 30;
    password_bonus = -1;
    draw_round_clock(clock);
    EXPECT_EQ(password_bonus, -1);
}

TEST(TurnPassword, RightWrongAndEmptyPasswords) {
    struct Case {
        const char* password; int round_clock;
        int mode, bonus, mark, player_after; const char* text;
    } cases[] = {
        {"haslo a", 10, 3, 150, 2, 1, "haslo a"},
        {" drugie  a ", 80, 3, 100, 2, 1, "drugie a"},   // no leading space, one space inside, none trailing
        {"HASLO A", 140, 3, 50, 2, 1, "haslo a"},         // capitals are typed small
        {"haslo a", 200, 3, 0, 1, 1, "haslo a"},          // too late for a bonus: no points, no mark
        {"hasło a", 10, 3, 150, 2, 1, "has\xC5\x82o a"}, // a Polish letter stands for its plain one
        {"haslo", 10, 2, 0, 1, 2, "haslo"},
        {"", 10, 2, 0, 1, 2, ""},
    };
    boot_with_words();
    for (const Case& c : cases) {
        seam_rest(0.2);
        lay_board("kotekdomekworekmlekolampaGBDFdkaIay");
        TurnContext& t = turn_context;
        t.round_clock = c.round_clock;
        round_number = 4;
        round_results[4] = 1;
        current_player = 1;
        player_scores[1] = 0;
        misses_in_row = 2;
        double enter = type_keys(sim_clock() + 0.1, "kotek");
        press_enter(enter);
        press_enter(type_keys(enter + 5.0, c.password));  // password entry opens about 4.4 s after the word
        play_one_turn();

        EXPECT_EQ(t.entry_mode, c.mode) << c.password;
        EXPECT_EQ(t.typed_text, c.text) << c.password;
        EXPECT_EQ(player_scores[1], 5 + c.bonus) << c.password;
        EXPECT_EQ(round_results[4], c.mark) << c.password;
        EXPECT_EQ(current_player, c.player_after) << c.password;
        EXPECT_EQ(misses_in_row, 0) << c.password;  // the word cleared it; a wrong password adds none
        if (c.mode == 3) {
            EXPECT_EQ(password_bonus, 0) << c.password;
        }
        EXPECT_EQ(empty_tiles(), c.bonus > 0 ? 35 : 5) << c.password;
    }
}

TEST(TurnPassword, SilentFieldRunsIntoTheClock) {
    boot_with_words();
    lay_board("kotekdomekworekmlekolampaGBDFdkaIay");
    current_player = 0;
    double enter = type_keys(0.1, "kotek");
    press_enter(enter);
    play_one_turn();
    const TurnContext& t = turn_context;
    EXPECT_EQ(t.turn_clock, 122);
    EXPECT_EQ(t.entry_mode, 0);
    EXPECT_EQ(current_player, 1);
    EXPECT_EQ(misses_in_row, 1);
    // 122 ticks of 0.16 s, standing still for the 4.4 s in which the word is scored
    EXPECT_NEAR(sim_clock(), 122 * 0.16 + 4.4, 0.5);
}

// A password has no length rule: three letters with Polish ones win. The field stops taking
// characters where its text and cursor would run past its right edge (x 832).
TEST(TurnPassword, ShortPasswordsCountAndTheFieldStopsAtItsEdge) {
    struct Case { const char* answer; const char* typed; int mode; } cases[] = {
        {"łoś", "ŁOŚ", mode_bonus},
        {"jeż", "jeż", mode_bonus},
        {"haslo a", "abcdefghijklmnopqrstuvwxyzabcdefghijklmn", mode_password},  // 40 letters: no Enter yet
        {"haslo a", "ąęółżźćńśąęółżźćńśąęółżźćńśąęółżźćńśąęó", mode_password},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        boot_with_words();
        puzzle_fields[4] = c.answer;
        lay_board("kotekdomekworekmlekolampaGBDFdkaIay");
        double enter = press_enter(type_keys(0.1, "kotek"));
        double typed = type_keys(enter + 5.0, c.typed, 0.2);
        if (c.mode == mode_bonus) press_enter(typed);
        else escape_at(typed + 0.5);
        play_one_turn();

        const TurnContext& t = turn_context;
        EXPECT_EQ(t.entry_mode, c.mode);
        if (c.mode != mode_password) continue;
        int text = al_get_text_width(font_regular_40, t.typed_text.c_str());
        EXPECT_LE(265 + text + al_get_text_width(font_regular_40, "_"), 832);
        EXPECT_GT(t.typed_text.size(), 10u);  // it stopped at the edge, not before
        std::string all = c.typed;
        EXPECT_EQ(all.compare(0, t.typed_text.size(), t.typed_text), 0) << t.typed_text;
        // one more letter would not have fitted
        std::string one_more = all.substr(0, t.typed_text.size() + ((unsigned char)all[t.typed_text.size()] < 0x80 ? 1 : 2));
        EXPECT_GT(265 + al_get_text_width(font_regular_40, one_more.c_str()) + al_get_text_width(font_regular_40, "_"), 832);
    }
}
