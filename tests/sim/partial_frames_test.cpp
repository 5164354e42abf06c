// Frames drawn again only where they changed show, flip by flip, the same pixels as frames drawn
// whole: the game runs twice from the same start, once as it is and once with its clipping
// ignored, and the screens are compared at every flip.
#include "turn_fixture.h"

#include "board/scene.h"
#include "final/qualify.h"
#include "final/result.h"
#include "harness/drawn.h"

#include <cstdint>
#include <functional>
#include <vector>

namespace {

uint64_t checksum(ALLEGRO_BITMAP* screen) {
    ALLEGRO_LOCKED_REGION* r = al_lock_bitmap(screen, ALLEGRO_PIXEL_FORMAT_ABGR_8888, ALLEGRO_LOCK_READONLY);
    uint64_t sum = 1469598103934665603ull;  // FNV-1a over the rows
    for (int y = 0; y < al_get_bitmap_height(screen); y++) {
        const unsigned char* row = (const unsigned char*)r->data + (long)y * r->pitch;
        for (int x = 0; x < 4 * al_get_bitmap_width(screen); x++) sum = (sum ^ row[x]) * 1099511628211ull;
    }
    al_unlock_bitmap(screen);
    return sum;
}

// The screen at every flip of one run of `play` from the reset state and `set_up`; each flip
// costs `flip_cost` seconds of the clock, so that slow frames show several steps at once.
std::vector<uint64_t> screens_at_flips(bool whole, const std::function<void()>& set_up,
                                       const std::function<void()>& play, double flip_cost) {
    reset_game_state();
    set_up();
    std::srand(7);  // after the boot, which seeds from the time
    al_set_target_bitmap(picture);  // a picture of one colour for the hidden one
    al_clear_to_color(al_map_rgb(32, 224, 64));
    al_set_target_bitmap(sim_screen());
    al_clear_to_color(al_map_rgb(0, 0, 0));  // the screen as a new window shows it
    draw_unclipped(whole);
    std::vector<uint64_t> sums;
    sim_on_flip([&sums, flip_cost] {
        sums.push_back(checksum(sim_screen()));
        if (flip_cost > 0) seam_rest(flip_cost);
    });
    play();
    sim_on_flip(nullptr);
    draw_unclipped(false);
    return sums;
}

void expect_same_as_whole_frames(const std::function<void()>& set_up, const std::function<void()>& play,
                                 double flip_cost = 0) {
    std::vector<uint64_t> parts = screens_at_flips(false, set_up, play, flip_cost);
    std::vector<uint64_t> whole = screens_at_flips(true, set_up, play, flip_cost);
    ASSERT_EQ(parts.size(), whole.size());
    ASSERT_GT(parts.size(), 20u);
    for (size_t i = 0; i < parts.size(); i++) ASSERT_EQ(parts[i], whole[i]) << "the frame of flip " << i << " differs";
}

}  // namespace

TEST(PartialFrames, TheEndingsCoinsAndAmountsAsWholeFrames) {
    // Coins fall, the bank is paid unit by unit, the panel's amount and the finalist's score change.
    expect_same_as_whole_frames([] {
        boot_with_words(turn_words(), true);
        game_phase = phase_final_won;
        current_player = 1;
        player_scores[1] = 1500;
        bank = 40;
        sim_key(3.4, ALLEGRO_KEY_N, 'n');
    }, [] {
        show_final_result(mode_final_timeout);
        EXPECT_EQ(player_scores[1], 1540);
    });
}

TEST(PartialFrames, AWaitingTurnAWordThePasswordAndTheBonusCountAsWholeFrames) {
    // The clock's ticks and the cursor's blink, a word uncovered, the password typed and counted.
    expect_same_as_whole_frames([] {
        boot_with_words(turn_words(), true);
        lay_board("kotekdomekworekmlekolampaGBDFdkaIay");
        turn_context.round_clock = 150;  // a bonus of 50
        round_number = 4;
        current_player = 1;
        double enter = type_keys(0.8, "kotek", 0.15);
        press_enter(enter);
        press_enter(type_keys(enter + 4.6, "haslo a", 0.1));
    }, [] {
        play_one_turn();
        EXPECT_EQ(player_scores[1], 5 + 50);  // the word's five points and the whole bonus
    });
}

TEST(PartialFrames, TheFinalsStepsAndThePointsTakenToTheBankAsWholeFrames) {
    // A column turned and collected tile by tile; its loss tile takes 40 points to the bank.
    expect_same_as_whole_frames([] {
        boot_with_words(turn_words(), true);
        game_phase = phase_final;
        round_number = 13;
        lay_board("ketokmokdekerowokelmapmalkabryakIba");  // "kotek" solves column 0
        const int values[5] = {10, 30, 0, 20, 5};
        for (int i = 0; i < 35; i++) tile_values[i] = i < 5 ? values[i] : 5;
        current_player = 2;
        bank = 100;
        escape_at(press_enter(type_keys(0.4, "kotek", 0.15)) + 6.0);
    }, [] {
        play_one_turn();
        EXPECT_EQ(bank, 140);
    });
}

TEST(PartialFrames, TheBuildUpsOfARoundAndOfTheFinalAsWholeFrames) {
    // Tiles come one by one over a clean scene: in round 4, then in the final after its band;
    // frames of 0.15 s show two or three new tiles each.
    expect_same_as_whole_frames([] {
        boot_with_words(turn_words(), true);
        round_number = 3;
        player_scores[2] = 40;
    }, [] {
        start_round(&turn_context.round_running);
        round_number = 12;
        start_round(&turn_context.round_running);
        EXPECT_EQ(game_phase, phase_final);
    }, 0.15);
}

// A step of the final draws its one tile again over the frame: the screen then is what a whole
// frame of the new board shows, for a tile turned and for a tile taken (its value or X showing).
TEST(PartialFrames, TheFinalsTileDrawnAgainAsAWholeFrame) {
    boot_with_words(turn_words(), true);
    game_phase = phase_final;
    round_number = 13;
    lay_board("ketokmokdekerowokelmapmalkabryakIba");
    for (int i = 0; i < 35; i++) tile_values[i] = i % 3 == 0 ? 0 : 15;
    ALLEGRO_BITMAP* whole = al_create_bitmap(1024, 768);
    ALLEGRO_BITMAP* again = al_create_bitmap(1024, 768);
    for (int t : {0, 7, 12, 34})
        for (bool taken : {false, true}) {
            int letter = board_letters[t];
            tile_revealed[t] = 0;
            al_set_target_bitmap(again);
            draw_scene(mode_word, 10);
            draw_board();
            if (taken) board_letters[t] = tile_empty;
            else tile_revealed[t] = 1;
            redraw_final_tile(t);
            al_set_target_bitmap(whole);
            draw_scene(mode_word, 10);
            draw_board();
            EXPECT_EQ(checksum(again), checksum(whole)) << "tile " << t << (taken ? " taken" : " turned");
            board_letters[t] = letter;
        }
    al_destroy_bitmap(whole);
    al_destroy_bitmap(again);
}
