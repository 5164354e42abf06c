// Keys the players press are never lost and never act out of turn: a tap shorter than a slow
// frame still counts, what is typed while a word is being scored goes to the next entry, and a
// key pressed during an animation is not played when it ends.
#include "turn_fixture.h"

#include "harness/drawn.h"

#include <cstring>

#include "final/result.h"
#include "shell/main_loop.h"

static const std::vector<std::string> loop_words = {"domek", "lampa", "kotek", "rower", "mleko"};

// From the third flip on every frame takes 0.3 s to draw, and during the third one a key is
// tapped for 50 ms: it goes down and up again between two polls. Escape is followed by T, which
// answers the pause screen's question.
static void slow_frames_with_tap(int keycode) {
    static int flips;
    flips = 0;
    sim_on_flip([keycode] {
        if (++flips == 3 && keycode == ALLEGRO_KEY_ESCAPE) sim_quit_keys(sim_clock() + 0.1);
        else if (flips == 3) sim_key(sim_clock() + 0.1, keycode, 0, 0.05);
        if (flips >= 3) seam_rest(0.3);
    });
}

TEST(Keys, ATapBetweenTwoPollsOfASlowFrameIsSeen) {
    enum Screen { between_turns, in_a_turn, ending };
    struct Case { const char* name; Screen screen; int key; } cases[] = {
        {"Space starts a round", between_turns, ALLEGRO_KEY_SPACE},
        {"Escape then T leaves the game", between_turns, ALLEGRO_KEY_ESCAPE},
        {"F11 switches the display", between_turns, ALLEGRO_KEY_F11},
        {"Escape then T leaves a turn", in_a_turn, ALLEGRO_KEY_ESCAPE},
        {"T starts a new game", ending, ALLEGRO_KEY_T},
        {"N ends the program", ending, ALLEGRO_KEY_N},
        {"Escape then T leaves the ending", ending, ALLEGRO_KEY_ESCAPE},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        make_sandbox({loop_words, 13});
        sim_start();
        sim_set_deadline(600);
        keyboard_state = ALLEGRO_KEYBOARD_STATE();
        if (c.screen == between_turns) {
            ASSERT_TRUE(start_up());
            game_phase = phase_rounds;
            round_number = misses_in_row = 0;
            double start = sim_clock();
            slow_frames_with_tap(c.key);
            bool running = true;
            for (int frame = 0; frame < 10 && running; frame++) {
                turn_context.screen_stale = true;  // a still screen is not drawn: make every frame a slow one
                running = main_loop_frame();
            }
            sim_on_flip(nullptr);
            if (c.key == ALLEGRO_KEY_SPACE) { EXPECT_EQ(round_number, 1); }
            if (c.key == ALLEGRO_KEY_ESCAPE) { EXPECT_FALSE(running); }
            if (c.key == ALLEGRO_KEY_F11) { EXPECT_TRUE(full_screen_now); }
            EXPECT_LT(sim_clock() - start, 60.0);
        } else if (c.screen == in_a_turn) {
            boot_game();
            turn_context = TurnContext();
            game_phase = phase_rounds;
            lay_board("lampakotekdomekrowermlekolampakotek");
            slow_frames_with_tap(c.key);
            double start = sim_clock();
            play_one_turn();
            sim_on_flip(nullptr);
            EXPECT_LT(sim_clock() - start, 2.0);  // not the clock's 19.5 s
            EXPECT_LT(turn_context.turn_clock, turn_time_limit);
        } else {
            boot_game();
            game_phase = phase_final_timeout;
            current_player = 0;
            player_scores[0] = 300;
            bank = 200;
            // the closing band flips 60 times first: the tap comes in the ending's own frames
            static int flips;
            flips = 0;
            int key = c.key;
            sim_on_flip([key] {
                if (++flips == 65 && key == ALLEGRO_KEY_ESCAPE) sim_quit_keys(sim_clock() + 0.1);
                else if (flips == 65) sim_key(sim_clock() + 0.1, key, 0, 0.05);
                if (flips >= 65) seam_rest(0.3);
            });
            show_final_result(mode_final_timeout);
            sim_on_flip(nullptr);
            if (c.key == ALLEGRO_KEY_T) { EXPECT_EQ(game_phase, phase_new_game); }
            if (c.key == ALLEGRO_KEY_N) { EXPECT_EQ(game_phase, phase_quit); }
            if (c.key == ALLEGRO_KEY_ESCAPE) { EXPECT_EQ(game_phase, phase_final); }
            game_phase = phase_rounds;
        }
    }
}

// A board holding l a m p a, and the rest of the letters elsewhere.
static const char* password_board = "lampakotekdomekrowermlekoxxxxxxxxxx";

// Keys typed while a word is uncovered and collected are played into the password entry as if
// typed the moment it opens, Enter included, and the field shows the text before it is judged.
TEST(Keys, WhatIsTypedWhileAWordIsScoredIsPlayedIntoThePasswordEnterIncluded) {
    struct Case { const char* what; const char* typed_ahead; double enter_hold; int mode; const char* text; int next_player; } cases[] = {
        {"right password and its Enter", "haslo a", 0.05, mode_bonus, "haslo a", 1},
        {"wrong password and its Enter", "hasl", 0.05, mode_password, "hasl", 2},
        {"password without Enter waits", "haslo a", 0, mode_password, "haslo a", 1},
        // Enter pressed again on the word, and held past the opening: no empty password is judged
        {"an Enter ahead on an empty field", "", 5.0, mode_password, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boot_with_words();
        game_phase = phase_rounds;
        lay_board(password_board);
        current_player = 1;
        double enter = press_enter(type_keys(0.2, "lampa", 0.2));
        // typed while the five letters are uncovered (5 x 0.8 s) and collected (5 x 0.1 s)
        double ahead = type_keys(enter + 0.5, c.typed_ahead, 0.1);
        if (c.enter_hold > 0) sim_key(ahead, ALLEGRO_KEY_ENTER, 13, c.enter_hold);
        escape_at(enter + 9.0);
        bool field_shown_whole = false;
        std::string full = c.typed_ahead;
        sim_on_flip([&] {
            if (turn_context.entry_mode == mode_password && !full.empty() && shown(frame_drawn(), full, 260, 550))
                field_shown_whole = true;
        });
        play_one_turn();
        sim_on_flip(nullptr);

        const TurnContext& t = turn_context;
        EXPECT_EQ(t.entry_mode, c.mode);
        EXPECT_EQ(t.typed_text, c.text);
        EXPECT_EQ(current_player, c.next_player);
        if (!full.empty()) { EXPECT_TRUE(field_shown_whole); }
    }
}

// The final: words typed ahead with their Enters, while a column turns over and is collected,
// are judged one by one with exactly their letters; a refused one does not glue onto the next.
TEST(Keys, WordsTypedAheadInTheFinalAreJudgedOneByOne) {
    static const char* columns = "ketokmokdekerowokelmapmalkabryakIba";
    struct Case { const char* typed; std::vector<int> solved; } cases[] = {
        {"kotek\ndomek\nworek\n", {1, 1, 1, 0, 0, 0, 0}},
        {"kotek\nmięta\ndomek\n", {1, 1, 0, 0, 0, 0, 0}},  // unknown in the middle: refused alone
        {"kotek\nkot\ndomek\n", {1, 1, 0, 0, 0, 0, 0}},    // too short in the middle: a note, nothing glued
        {"kotek\ndomek", {1, 0, 0, 0, 0, 0, 0}},            // no Enter yet: waits in the entry
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        boot_with_words();
        game_phase = phase_final;
        round_number = 13;
        lay_board(columns);
        for (int i = 0; i < 35; i++) tile_values[i] = 5;
        for (int k = 0; k < 7; k++) final_solved[k] = 0, final_entries[k].clear();
        current_player = 0;
        // as fast as a quick typist: a key every 0.1 s, each Enter among them
        double at = 0.2;
        for (const char* p = c.typed; *p;) {
            const char* nl = std::strchr(p, '\n');
            std::string word = nl ? std::string(p, nl) : std::string(p);
            at = type_keys(at, word, 0.1);
            if (nl) at = press_enter(at) - 0.25;
            p = nl ? nl + 1 : p + word.size();
        }
        escape_at(at + 15.0);
        play_one_turn();

        for (int k = 0; k < 7; k++) EXPECT_EQ(final_solved[k], c.solved[k]) << "column " << k;
        if (c.solved[2]) { EXPECT_EQ(final_entries[2], "worek"); }
        bool waiting = std::string(c.typed).back() != '\n';
        EXPECT_EQ(turn_context.typed_text, waiting ? "domek" : "");
        game_phase = phase_rounds;
    }
}

// A key pressed during an animation that reads no keys does nothing when it ends: the result of
// a round stays until a Space pressed afterwards. A quit acts at once.
TEST(Keys, AKeyPressedDuringAnAnimationDoesNothingWhenItEnds) {
    enum Animation { bonus_count, board_emptying };
    struct Case { const char* what; Animation animation; int key; double press, hold; bool loop_ends; } cases[] = {
        {"Space tapped during the bonus count", bonus_count, ALLEGRO_KEY_SPACE, 1.0, 0.05, false},
        {"Space held past the bonus count", bonus_count, ALLEGRO_KEY_SPACE, 1.0, 6.0, false},
        {"quitting from the pause during the bonus count", bonus_count, ALLEGRO_KEY_ESCAPE, 1.0, 0.05, true},
        {"Space held while the board empties", board_emptying, ALLEGRO_KEY_SPACE, 0.5, 3.0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        boot_with_words();
        keyboard_state = ALLEGRO_KEYBOARD_STATE();  // the last case's Escape
        game_phase = phase_rounds;
        lay_board(password_board);
        round_number = 1;
        round_results[1] = 1;
        TurnContext& t = turn_context;
        t.round_running = 1;
        t.game_started = 1;
        double ends;  // when the animation is over
        if (c.animation == bonus_count) {
            sim_key(0.1, ALLEGRO_KEY_SPACE, ' ');
            double enter = press_enter(type_keys(0.3, "lampa", 0.1));
            double password = press_enter(type_keys(enter + 5.0, "haslo a", 0.1)) - 0.35;
            if (c.key == ALLEGRO_KEY_ESCAPE) escape_at(password + c.press);  // Escape, then T on the pause screen
            else sim_key(password + c.press, c.key, ' ', c.hold);
            ends = password + 5.0;  // 35 tiles of 0.04 s, 115 points of 0.02 s, a second's rest
        } else {
            end_turn_as(mode_word, 4, 0, 30, 4, "xyzw");
            sim_key(c.press, c.key, ' ', c.hold);
            ends = 35 * 0.05;
        }
        bool running = true;
        while (running && sim_clock() < ends + 8.0) running = main_loop_frame();
        EXPECT_EQ(!running, c.loop_ends);
        if (c.loop_ends) {  // at once, not when the count would have ended
            EXPECT_LT(sim_clock(), ends - 2.0);
            continue;
        }
        EXPECT_EQ(round_number, 1);  // nothing started: the finished board is still on screen
        EXPECT_EQ(t.round_running, 0);
        // a Space pressed now starts the next round
        sim_key(sim_clock() + 0.1, ALLEGRO_KEY_SPACE, ' ');
        escape_at(sim_clock() + 4.0);
        while (running && round_number == 1) running = main_loop_frame();
        EXPECT_EQ(round_number, 2);
    }
}

TEST(Keys, ALetterTypedAsTheFinalEndsDoesNotAnswerTheQuestionAfterIt) {
    make_sandbox({loop_words, 13});
    sim_start();
    sim_set_deadline(600);
    keyboard_state = ALLEGRO_KEYBOARD_STATE();
    boot_game();
    game_phase = phase_final_timeout;
    current_player = 0;
    player_scores[0] = 300;
    bank = 200;
    sim_key(0.5, ALLEGRO_KEY_T, 't', 0.05);  // the finalist was still typing "kotek"
    sim_key(5.0, ALLEGRO_KEY_N, 'n', 0.05);  // the answer, once "Nowa gra  T / N" is on screen
    show_final_result(mode_final_timeout);
    EXPECT_EQ(game_phase, phase_quit);
    EXPECT_GE(sim_clock(), 5.0);
    game_phase = phase_rounds;
}
