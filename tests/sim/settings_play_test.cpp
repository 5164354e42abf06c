// Settings in play: named players, fewer players through a whole game, the turn's time, and the
// settings screen reached with F2.
#include "turn_fixture.h"

#include "board/deal.h"
#include "board/scene.h"
#include "core/paths.h"
#include "core/settings.h"
#include "final/qualify.h"
#include "harness/drawn.h"
#include "shell/main_loop.h"
#include "ui/help.h"

#include <sys/stat.h>

#include <fstream>

namespace {

void write_settings(const std::string& text) {
    std::string path = settings_file(true);
    std::ofstream(path, std::ios::binary) << text;
}

// Plays the main loop with every turn an unknown word until the final, then leaves; returns
// the player of each turn in order.
std::vector<int> play_to_the_final() {
    std::vector<int> turns;
    bool was_open = false;
    sim_on_flip([&] {
        bool open = sim_queue_open();
        if (open && !was_open && game_phase == phase_rounds) {
            turns.push_back(current_player);
            press_enter(type_keys(sim_clock() + 0.1, "xyzw", 0.12));
        }
        if (open && !was_open && game_phase == phase_final) escape_at(sim_clock() + 0.1);  // the final is not ours
        was_open = open;
    });
    double space_free_at = 0;
    for (int frames = 0; frames < 200000; frames++) {
        bool clearing = misses_in_row > 3 && turn_context.round_running > 0;
        if (!clearing && sim_clock() >= space_free_at && game_phase == phase_rounds) {
            sim_key(sim_clock() + 0.02, ALLEGRO_KEY_SPACE, ' ', 0.05);
            space_free_at = sim_clock() + 0.1;
        }
        if (!main_loop_frame()) break;
    }
    sim_on_flip(nullptr);
    return turns;
}

}  // namespace

TEST(SettingsPlay, NamedPlayersFewerThanThreeTakeTurnsThroughAWholeGame) {
    struct Case { const char* players; int count; const char* finalist; } cases[] = {
        {"players = Ala, Żaneta\n", 2, "Do finału przechodzi Ala"},
        {"players = Ola\n", 1, "Do finału przechodzi Ola"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.players);
        reset_game_state();
        forget_drawn();
        make_sandbox({{"domek", "lampa", "kotek", "rower", "worek"}, 13});
        write_settings(c.players);
        load_settings();
        sim_start();
        sim_set_deadline(3000);
        ASSERT_TRUE(start_up());
        std::vector<int> turns = play_to_the_final();
        ASSERT_EQ(game_phase, phase_final);
        ASSERT_EQ(turns.size(), 48u);  // four unknown words end each of the twelve rounds
        for (size_t i = 0; i < turns.size(); i++) ASSERT_EQ(turns[i], (int)i % c.count) << "turn " << i;
        // Ties at the top keep the player on turn: the first, by name.
        EXPECT_EQ(current_player, 0);
        EXPECT_TRUE(shown(ever_drawn(), c.finalist, 530, 265)) << describe(ever_drawn());
        EXPECT_TRUE(shown(ever_drawn(), player_names[0], 115, 658));
        EXPECT_EQ(shown(ever_drawn(), "Żaneta", 415, 658), c.count == 2);
        for (const char* label : {"gr.A", "gr.B", "gr.C"}) EXPECT_FALSE(shown(ever_drawn(), label)) << label;
        // No panel where no one plays.
        EXPECT_EQ(count_bitmaps(ever_drawn(), sprite_sheet, 0, 100, 700, 650), 0);
        EXPECT_EQ(count_bitmaps(ever_drawn(), sprite_sheet, 0, 100, 400, 650), c.count == 2 ? 1 : 0);
    }
}

TEST(SettingsPlay, OnlyThePlayersOfTheGameQualifyForTheFinal) {
    // Negative scores among fewer players: one who is not playing never wins the final with 0.
    struct Case { int players, scores[3], finalist; } cases[] = {
        {2, {-5, -3, 0}, 1}, {1, {-7, 0, 0}, 0}, {2, {4, 4, 9}, 1}, {3, {-5, -3, 0}, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.players * 1000 + c.finalist);
        boot_with_words();
        players_in_game = c.players;
        for (int p = 0; p < 3; p++) player_scores[p] = c.scores[p];
        current_player = 1;
        round_number = 12;
        deal_words();
        start_round(&turn_context.round_running);
        EXPECT_EQ(current_player, c.finalist);
        remove_sandboxes();
    }
}

TEST(SettingsPlay, TheTurnTimeStretchesTheTurnAndTheFinal) {
    struct Case { int setting; double round_turn, final_turn; const char* rules_turn, *rules_final; } cases[] = {
        {turn_time_normal, 122 * 0.16, 122 * 0.75, "ok. 20 s na kolejkę", "Tu mamy 90 sek."},
        {turn_time_long, 122 * 0.24, 122 * 1.125, "ok. 29 s na kolejkę", "Tu mamy 135 sek."},
        {turn_time_longest, 122 * 0.32, 122 * 1.5, "ok. 39 s na kolejkę", "Tu mamy 180 sek."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.setting);
        boot_with_words();
        turn_time_in_game = c.setting;
        lay_board("kotekdomeklampa....................");
        turn_context.round_running = 1;
        double start = sim_clock();
        play_one_turn();
        EXPECT_EQ(turn_context.turn_clock, turn_time_limit);
        EXPECT_NEAR(sim_clock() - start, c.round_turn, 0.2);
        // The bar at the end of the turn is as long as ever: it stays in its box.
        forget_drawn();
        draw_scene(0, turn_context.turn_clock);
        EXPECT_EQ(count_bitmaps(frame_drawn(), sprite_sheet, 10, 80, 32, 553), 1);

        game_phase = phase_final;
        deal_words();
        fill_board();
        turn_context = TurnContext();
        start = sim_clock();
        play_one_turn();
        EXPECT_EQ(game_phase, phase_final_timeout);
        EXPECT_NEAR(sim_clock() - start, c.final_turn, 2.5);  // and the time-out's own animation

        forget_drawn();
        mouse_buttons = 0;
        show_rules_screen(0, 0, 0);
        std::vector<std::string> texts = texts_in(last_frame_drawn());
        bool turn_said = false, final_said = false;
        for (const std::string& t : texts) {
            turn_said = turn_said || t.find(c.rules_turn) != std::string::npos;
            final_said = final_said || t.find(c.rules_final) != std::string::npos;
            EXPECT_LE(al_get_text_width(font_bold_20, t.c_str()), 620) << t;  // within the panel
        }
        EXPECT_TRUE(turn_said && final_said) << describe(last_frame_drawn());
        remove_sandboxes();
    }
}

TEST(SettingsPlay, TheTurnTimeChangedDuringAGameCountsFromTheNextGame) {
    boot_with_words();
    take_game_settings();
    turn_time_setting = turn_time_longest;
    player_count = 1;
    EXPECT_EQ(turn_time_in_game, turn_time_normal);
    game_phase = phase_new_game;  // T on the result screen
    main_loop_frame();
    EXPECT_EQ(turn_time_in_game, turn_time_longest);
    EXPECT_EQ(players_in_game, 1);
}

TEST(SettingsScreen, F2SetsNamesPlayersTimeAndSoundAndSavesThem) {
    make_sandbox({{"domek", "lampa", "kotek", "rower", "worek"}, 13});
    sim_start();
    sim_set_deadline(600);
    ASSERT_TRUE(start_up());
    double at = sim_clock() + 0.2;
    sim_key(at, ALLEGRO_KEY_F2, 0, 0.3);  // held past the screen's closing: opens it once
    at += 0.5;
    sim_key(at, ALLEGRO_KEY_LEFT);            // three players become two
    sim_key(at += 0.2, ALLEGRO_KEY_DOWN);     // the first name
    for (int i = 0; i < 4; i++) sim_key(at += 0.2, ALLEGRO_KEY_BACKSPACE, 8);
    at = type_keys(at + 0.2, "Tńtek ", 0.2);  // letters, T and N among them, are only text here
    sim_key(at += 0.2, ALLEGRO_KEY_DOWN);
    at = type_keys(at + 0.2, "xWiktoriaNowak", 0.2);  // "gr.Bx..." stops at 12
    sim_key(at += 0.2, ALLEGRO_KEY_DOWN);     // the third name is skipped: two play
    sim_key(at += 0.2, ALLEGRO_KEY_RIGHT);    // long
    sim_key(at += 0.2, ALLEGRO_KEY_RIGHT);    // longest
    sim_key(at += 0.2, ALLEGRO_KEY_DOWN);
    sim_key(at += 0.2, ALLEGRO_KEY_RIGHT);    // sound off
    sim_key(at += 0.2, ALLEGRO_KEY_ENTER, 13);
    int opened = 0;
    bool was_settings = false;
    sim_on_flip([&] {
        bool settings = shown(frame_drawn(), "Ustawienia");
        if (settings && !was_settings) opened++;
        was_settings = settings;
    });
    while (sim_clock() < at + 2 && main_loop_frame()) {
    }
    sim_on_flip(nullptr);
    EXPECT_EQ(opened, 1);
    EXPECT_FALSE(quit_requested);
    EXPECT_EQ(player_names[0], "Tńtek");
    EXPECT_EQ(player_names[1], "gr.BxWiktori");
    EXPECT_EQ(player_count, 2);
    EXPECT_EQ(turn_time_setting, turn_time_longest);
    EXPECT_FALSE(sound_setting);
    // Before the first round the game takes them at once, and the names show in their panels.
    EXPECT_EQ(players_in_game, 2);
    EXPECT_EQ(turn_time_in_game, turn_time_longest);
    forget_drawn();
    main_loop_frame();
    turn_context.screen_stale = true;
    main_loop_frame();
    EXPECT_TRUE(shown(last_frame_drawn(), "Tńtek", 115, 658)) << describe(last_frame_drawn());
    EXPECT_EQ(read_text(settings_file()).find("players = Tńtek, gr.BxWiktori\nturn_time = longest\nsound = off\n") !=
                  std::string::npos,
              true)
        << read_text(settings_file());
}

TEST(SettingsScreen, NamesFitTheirPanels) {
    boot_with_words({"domek"}, true);
    draw_pixels_on_screen(true);
    players_in_game = 3;
    player_names[0] = "WWWWWWWWWWWW";
    player_names[1] = "Ala";
    current_player = 2;
    draw_scene(0, 0);
    // The grey of a name not on turn: some of it where the name begins, none near the score.
    EXPECT_GT(count_colour(115, 655, 240, 705, 133, 133, 133), 50);
    EXPECT_EQ(count_colour(241, 655, 290, 705, 133, 133, 133), 0);
    EXPECT_GT(count_colour(415, 655, 540, 705, 133, 133, 133), 50);
}
