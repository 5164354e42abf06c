// The pause: every clock stands still under it, the pause screen hides the game and asks before
// quitting, keys pressed for it never reach the game, and the window's focus and close button.
#include "turn_fixture.h"

#include "core/pause.h"
#include "core/paths.h"
#include "harness/drawn.h"
#include "shell/main_loop.h"

// Whatever a turn leaves behind that a pause could disturb.
struct TurnOutcome {
    int score, turn_clock, round_clock, entry_mode, phase, letters;
    std::string text;
    double took;  // virtual seconds, the pause's own length taken out
    bool operator==(const TurnOutcome& o) const {
        return score == o.score && turn_clock == o.turn_clock && round_clock == o.round_clock &&
               entry_mode == o.entry_mode && phase == o.phase && letters == o.letters && text == o.text;
    }
};

std::ostream& operator<<(std::ostream& out, const TurnOutcome& o) {
    return out << "score " << o.score << ", turn clock " << o.turn_clock << ", round clock " << o.round_clock
               << ", mode " << o.entry_mode << ", phase " << o.phase << ", " << o.letters << " letters \"" << o.text
               << "\", " << o.took << " s";
}

static const char* final_columns = "ketokmokdekerowokelmapmalkabryakIba";

// One scripted turn; with pause_length > 0, Escape at pause_at and N that long after, and every
// key meant for after pause_at comes that much later.
static TurnOutcome play_scripted_turn(bool final, double pause_at, double pause_length) {
    boot_with_words();
    std::srand(7);
    current_player = 1;
    game_phase = phase_rounds;
    for (int& s : player_scores) s = 0;
    if (final) {
        game_phase = phase_final;
        round_number = 13;
        lay_board(final_columns);
        for (int i = 0; i < 35; i++) tile_values[i] = 5;
    } else {
        lay_board("kotekdomekworekmlekolampa");
        turn_context.round_running = 1;
    }
    auto later = [&](double at) { return at >= pause_at ? at + pause_length : at; };
    auto type = [&](double at, const std::string& text) {  // one letter at a time, each at its own time
        for (char c : text) type_keys(later(at), std::string(1, c)), at += 0.35;
        press_enter(later(at));
        return at;
    };
    double enter = type(0.2, "kotek");
    if (!final) type(enter + 8.0, "haslo a");
    if (pause_length > 0) {
        sim_key(pause_at, ALLEGRO_KEY_ESCAPE, 27);
        sim_key(pause_at + pause_length, ALLEGRO_KEY_N, 'n');
    }
    play_one_turn();
    const TurnContext& t = turn_context;
    return {player_scores[1], t.turn_clock, t.round_clock, t.entry_mode, game_phase, t.letter_count, t.typed_text,
            sim_clock() - pause_length};
}

TEST(Pause, LeavesEveryClockAndScoreWhereTheyWouldBeWithoutIt) {
    struct Case { const char* name; bool final; double pause_at; } cases[] = {
        {"typing, the turn clock running", false, 1.0},
        {"a word's letters coming up", false, 4.0},
        {"waiting for the password", false, 9.0},
        {"the bonus count", false, 12.5},
        {"the final, a column coming up", true, 3.0},
        {"the final's clock running out", true, 40.0},
    };
    TurnOutcome plain[2] = {play_scripted_turn(false, 1e9, 0), play_scripted_turn(true, 1e9, 0)};
    ASSERT_EQ(plain[0].entry_mode, mode_bonus) << plain[0];
    ASSERT_EQ(plain[1].phase, phase_final_timeout) << plain[1];
    ASSERT_GT(plain[1].score, 0) << "the final's column was collected";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TurnOutcome paused = play_scripted_turn(c.final, c.pause_at, 30.0);
        EXPECT_EQ(paused, plain[c.final]);
        EXPECT_NEAR(paused.took, plain[c.final].took, 0.02) << "the turn lasts as long, the pause left out";
    }
}

TEST(Pause, ScreenHidesTheGameAsksAndListsItsKeys) {
    boot_with_words();
    lay_board("kotekdomekworekmlekolampa");
    std::vector<Drawn> paused_frame;
    sim_on_flip([&] {
        if (game_paused && paused_frame.empty()) paused_frame = frame_drawn();
    });
    type_keys(0.2, "kot");
    sim_key(2.0, ALLEGRO_KEY_PAUSE);
    sim_key(4.0, ALLEGRO_KEY_PAUSE);
    escape_at(6.0);
    play_one_turn();
    sim_on_flip(nullptr);
    ASSERT_FALSE(paused_frame.empty());
    EXPECT_TRUE(shown(paused_frame, "Pauza"));
    EXPECT_TRUE(shown(paused_frame, "Zakończyć grę? T / N"));
    EXPECT_TRUE(shown(paused_frame, "N, Esc, Pause - powrót do gry"));
    EXPECT_EQ(count_bitmaps(paused_frame, letter_sheet, -1, -1), 0) << "no tile and no typed letter";
    EXPECT_EQ(count_bitmaps(paused_frame, picture, -1, -1), 0);
    EXPECT_EQ(turn_context.typed_text, "kot") << "the Pause key went back to the turn, which ran on";
}

TEST(Pause, KeysPressedForThePauseNeverReachTheGame) {
    boot_with_words();
    lay_board("kotekdomekworekmlekolampa");
    double t = type_keys(0.2, "ko");
    sim_key(t, ALLEGRO_KEY_ESCAPE, 27, 0.5);            // held: it repeats nothing and pauses once
    type_keys(t + 1.0, "xyz");                           // typed on the pause screen
    sim_key(t + 2.0, ALLEGRO_KEY_N, 'n', 1.0);           // held on past the pause's end
    type_keys(t + 3.5, "t");
    escape_at(t + 5.0);
    play_one_turn();
    EXPECT_EQ(turn_context.typed_text, "kot");
}

TEST(Pause, LostFocusPausesATurnButNotTheTimeBetweenTurns) {
    boot_with_words();
    lay_board("kotekdomekworekmlekolampa");
    sim_window(1.0, outside_focus_lost);
    sim_key(11.0, ALLEGRO_KEY_ESCAPE, 27);
    play_one_turn();  // no key ends it: the clock runs out
    EXPECT_EQ(turn_context.turn_clock, turn_time_limit);
    EXPECT_NEAR(sim_clock() - 10.0, turn_time_limit * 0.16, 0.2) << "the clock stood still for 10 s";

    // between turns the main loop goes on: no pause screen
    forget_drawn();
    double at = sim_clock() + 0.5;
    sim_window(at, outside_focus_lost);
    while (sim_clock() < at + 1.0) ASSERT_TRUE(main_loop_frame());
    EXPECT_FALSE(shown(ever_drawn(), "Pauza"));
}

TEST(Pause, CloseButtonEndsTheGameFromThePauseScreenAndFromPlay) {
    for (double close_at : {2.0, 0.5}) {  // on the pause screen opened at 1 s; in the turn
        SCOPED_TRACE(close_at);
        boot_with_words();
        lay_board("kotekdomekworekmlekolampa");
        sim_key(1.0, ALLEGRO_KEY_ESCAPE, 27);
        sim_window(close_at, outside_closed);
        play_one_turn();
        EXPECT_TRUE(quit_requested);
        EXPECT_NEAR(sim_clock(), close_at, 0.25);
        EXPECT_FALSE(main_loop_frame());
    }
}

TEST(Pause, QuitButtonThenNGoesOnAndTheHeldButtonDoesNotAskAgain) {
    boot_with_words();
    turn_context.round_running = 1;
    sim_mouse(1.0, 930, 510, 1);   // WYJSCIE, held down
    sim_key(2.0, ALLEGRO_KEY_N, 'n');
    sim_mouse(4.0, 930, 510, 0);
    int asked = 0;
    sim_on_flip([&] {
        if (game_paused && shown(frame_drawn(), "Pauza")) asked++;
    });
    while (sim_clock() < 5.0) ASSERT_TRUE(main_loop_frame());
    sim_on_flip(nullptr);
    EXPECT_EQ(asked, 1);
    EXPECT_FALSE(quit_requested);
}

TEST(Pause, F8AtAnyMomentAndDOnThePauseScreenSwitchSoundAndItIsRemembered) {
    boot_with_words();
    lay_board("kotekdomekworekmlekolampa");
    double t = type_keys(0.2, "ko");
    sim_key(t, ALLEGRO_KEY_F8);                      // in the turn: never typed
    type_keys(t + 0.5, "t");
    sim_key(t + 1.0, ALLEGRO_KEY_ESCAPE, 27);
    sim_key(t + 1.5, ALLEGRO_KEY_D, 'd');             // on the pause screen
    sim_key(t + 2.0, ALLEGRO_KEY_F8);
    sim_key(t + 2.5, ALLEGRO_KEY_N, 'n');
    escape_at(t + 3.0);
    play_one_turn();
    EXPECT_EQ(turn_context.typed_text, "kot");
    EXPECT_FALSE(sound_setting) << "off, on, off";
    EXPECT_NE(read_text(settings_file()).find("sound = off"), std::string::npos) << read_text(settings_file());
    EXPECT_TRUE(shown(ever_drawn(), "F8 lub D - dźwięk: wyłączony"));
    EXPECT_TRUE(shown(ever_drawn(), "F8 lub D - dźwięk: włączony"));
}
