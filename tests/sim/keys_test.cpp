// Keys the players press are never lost and never judged unseen: a tap shorter than a slow
// frame still counts, and what is typed while a word is being scored goes to the next entry.
#include "turn_fixture.h"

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

TEST(Keys, WhatIsTypedWhileAWordIsScoredStartsThePasswordAndItsEarlyEnterIsNotJudged) {
    struct Case { const char* typed_ahead; bool enter_after_opening; int mode; const char* text; int next_player; } cases[] = {
        {"haslo a", false, mode_password, "haslo a", 1},  // shown in the field, waiting for its own Enter
        {"haslo a", true, mode_bonus, "haslo a", 1},      // the Enter pressed on seeing it wins
        {"hasl", true, mode_password, "hasl", 2},         // judged wrong only by an Enter pressed on seeing it
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed_ahead);
        boot_with_words();
        game_phase = phase_rounds;
        lay_board(password_board);
        current_player = 1;
        double enter = press_enter(type_keys(0.2, "lampa", 0.2));
        // typed while the five letters are uncovered, Enter included
        double ahead = type_keys(enter + 0.5, c.typed_ahead, 0.15);
        press_enter(ahead);
        double opened = enter + 5.0;  // five uncoverings of 0.8 s, five collections of 0.1 s
        if (c.enter_after_opening) press_enter(opened + 1.0);
        escape_at(opened + 3.0);
        play_one_turn();

        const TurnContext& t = turn_context;
        EXPECT_EQ(t.entry_mode, c.mode);
        EXPECT_EQ(t.typed_text, c.text);
        EXPECT_EQ(current_player, c.next_player);
    }
}

TEST(Keys, AWordTypedWhileTheFinalCollectsAColumnIsKeptForTheNextEntry) {
    static const char* columns = "ketokmokdekerowokelmapmalkabryakIba";
    struct Case { bool enter_after_opening; int solved_second; const char* text; } cases[] = {
        {false, 0, "domek"},  // kept, shown, waiting for its own Enter
        {true, 1, ""},        // the Enter pressed on seeing it solves column 1
    };
    for (const Case& c : cases) {
        boot_with_words();
        game_phase = phase_final;
        round_number = 13;
        lay_board(columns);
        for (int i = 0; i < 35; i++) tile_values[i] = 5;
        for (int k = 0; k < 7; k++) final_solved[k] = 0, final_entries[k].clear();
        current_player = 0;
        double enter = press_enter(type_keys(0.2, "kotek", 0.2));
        // typed while column 0 turns over (5 x 0.7 s) and is collected (5 x 0.1 s)
        press_enter(type_keys(enter + 1.0, "domek", 0.2));
        double opened = enter + 4.0;
        if (c.enter_after_opening) press_enter(opened + 1.5);
        escape_at(opened + (c.enter_after_opening ? 6.0 : 3.0));
        play_one_turn();

        EXPECT_EQ(final_solved[0], 1);
        EXPECT_EQ(final_solved[1], c.solved_second);
        EXPECT_EQ(turn_context.typed_text, c.text);
        EXPECT_EQ(turn_context.letter_count, (int)std::string(c.text).size());
        game_phase = phase_rounds;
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
