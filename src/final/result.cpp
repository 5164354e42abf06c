// The ending of the final: the closing band, the falling coins, the payout of the bank one
// unit a frame, the winnings and the question "Nowa gra  T / N".
#include "final/result.h"

#include "board/round_clock.h"
#include "board/button_faces.h"
#include "board/scene.h"
#include "content/bank.h"
#include "core/frame_log.h"
#include "core/media.h"
#include "core/pace.h"
#include "core/redraw.h"
#include "core/seam.h"
#include "core/state.h"
#include "core/sums.h"

#include <allegro5/allegro_font.h>

#include <algorithm>
#include <climits>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// At most this many coins are in play (coin 0 is never drawn), so that a frame costs the same
// whatever the amount; the amounts themselves stay exact.
const int max_coins = 61;

struct FallingSprite {
    float x, y;  // centre on screen
    int speed;   // 5..29: how fast it falls and how big it is drawn
    float shown_x, shown_y;  // where the last step drew it, before a coin past the bottom starts again
};

// A fresh x for a coin: a strip about 200 px wide that widens with the number of coins.
float spawn_x(int sprite_count) {
    return (float)(std::rand() % (sprite_count + 200) + 412 - sprite_count / 2);
}

// The board's lower half fades behind a black band that opens from the middle.
void draw_closing_band() {
    run_timed_steps(60, [](int) { return 0.01; }, [](int i) {
        al_draw_tinted_scaled_bitmap(sprite_sheet, al_map_rgba(0, 0, 0, i / 3), 60, 80, 5, 5, board_origin_x,
                                     270 - i, 560, 2 * i, 0);
        return true;
    });
}

void draw_counter(int sprite_count) {
    if (sprite_count > 0)
        al_draw_text(font_bold_20, al_map_rgb(120, 220, 220), 20, 5, ALLEGRO_ALIGN_LEFT,
                     ("gw: " + std::to_string(sprite_count - 1)).c_str());
}

// Coin 0 is never drawn; odd coins drift left, even ones right.
void move_sprites(std::vector<FallingSprite>& sprites, int sprite_count) {
    for (int i = 1; i < sprite_count; i++) {
        FallingSprite& s = sprites[i];
        s.x += (i % 2) ? -0.07f : 0.07f;
        s.y += 0.045f * s.speed + 0.5f;
        s.shown_x = s.x;
        s.shown_y = s.y;
        if (s.y > 800) {
            s.y = -33;
            s.x = spawn_x(sprite_count);
        }
    }
}

// Half the diagonal of coin i as drawn, spun any way: how far from its centre it can reach.
float coin_reach(const FallingSprite& s, int i) { return 33 * 1.42f * (0.9f * s.speed + i) / 66; }

void draw_sprites(const std::vector<FallingSprite>& sprites, int sprite_count, float spin_angle) {
    for (int i = 1; i < sprite_count; i++) {
        const FallingSprite& s = sprites[i];
        float scale = (0.9f * s.speed + i) / 66;
        float reach = coin_reach(s, i);
        if (!area_shown(s.shown_x - reach, s.shown_y - reach, 2 * reach, 2 * reach)) continue;
        al_draw_scaled_rotated_bitmap(spin_sprite, 33, 33, s.shown_x, s.shown_y, scale, scale,
                                      spin_angle * 3.14f / 180, 0);
    }
}

void draw_panel(int y, int height) {
    al_draw_tinted_scaled_bitmap(sprite_sheet, al_map_rgba(0, 0, 0, 180), 60, 80, 5, 5, board_origin_x, y, 560,
                                 height, 0);
}

// T: everything of the game goes but the bank; the main loop clears its own half.
void start_new_game() {
    run_fade(44, 0.01, [](int i) { return i / 255.0f; }, 80, 80, 10);  // step i darkens by i / 255
    game_phase = phase_new_game;
    for (int i = 0; i < 35; i++) {
        board_letters[i] = tile_empty;
        tile_revealed[i] = 0;
    }
    for (int& mark : round_results) mark = 0;
    for (int c = 0; c < 7; c++) {
        final_entries[c].clear();
        final_solved[c] = 0;
    }
    for (int& score : player_scores) score = 0;
    password_bonus = 0;
    for (int f = 1; f <= 4; f++) puzzle_fields[f].clear();

    // Until the next round loads its puzzle, the board shows the bare background and "Nowa Gra".
    al_set_target_bitmap(picture);
    al_draw_bitmap_region(background, tile_x[0], tile_y[0], 560, 400, 0, 0, 0);
    al_draw_text(font_regular_40, al_map_rgb(20, 180, 20), 280, 180, ALLEGRO_ALIGN_CENTRE, "Nowa Gra");
    seam_target_screen();
    stop_sounds();
}

// One frame of the ending: the scene in the final's look, the coins, the counter and the panels.
struct EndingFrame {
    int entry_mode;
    const std::vector<FallingSprite>& sprites;
    int coins;
    float spin_angle;
    std::string payout_text;  // "Cała kasa z banku …" while the bank is paid, else empty
    std::string result_text;  // "Twoja wygrana to: …" once it is paid, else empty
};

void draw_ending(const EndingFrame& e) {
    draw_scene(e.entry_mode, 120);  // the turn-clock bar stays full
    draw_round_clock(turn_context.round_clock);
    draw_board();
    grey_out_all_buttons();  // the ending reads no mouse
    if (e.coins > 1) draw_sprites(e.sprites, e.coins, e.spin_angle);
    draw_counter(e.coins);
    if (!e.payout_text.empty()) {
        draw_panel(210, 140);
        al_draw_text(font_regular_40, al_map_rgb(120, 220, 220), 530, 220, ALLEGRO_ALIGN_CENTRE, "GRATULACJE");
        al_draw_text(font_bold_28, al_map_rgb(60, 160, 160), 530, 280, ALLEGRO_ALIGN_CENTRE, e.payout_text.c_str());
        draw_counter(e.coins);
    }
    if (!e.result_text.empty()) {
        draw_panel(220, 100);
        al_draw_text(font_bold_28, al_map_rgb(120, 220, 220), 530, 230, ALLEGRO_ALIGN_CENTRE, e.result_text.c_str());
        al_draw_text(font_bold_28, al_map_rgb(60, 160, 160), 530, 275, ALLEGRO_ALIGN_CENTRE, "Nowa gra  T / N");
        draw_counter(e.coins);
    }
}

// What the last frame showed where it can change, so that the next one draws only the difference.
struct EndingShown {
    bool any = false;
    SceneArea coins;        // around every coin drawn
    int counter = -1;
    std::string payout_text, result_text;
    int bank = -1, score = -1;
};

SceneArea coin_area(const std::vector<FallingSprite>& sprites, int coins) {
    SceneArea area;
    for (int i = 1; i < coins; i++) {
        const FallingSprite& s = sprites[i];
        float reach = coin_reach(s, i) + 2;
        area_add(area, s.shown_x - reach, s.shown_y - reach, 2 * reach, 2 * reach);
    }
    return area;
}

// The coins fall in a strip down the middle while the amounts change at the edges: each part
// that changed is drawn again on its own, clipped, over the last frame.
void draw_what_changed(const EndingFrame& e, EndingShown& shown) {
    SceneArea coins = coin_area(e.sprites, e.coins >= 2 ? e.coins : 0);
    if (!shown.any) {
        redraw_area(whole_scene(), [&] { draw_ending(e); });
    } else {
        SceneArea moved = shown.coins;
        area_join(moved, coins);
        std::vector<SceneArea> parts{moved, {}, {}, {}, {}};
        if (e.coins != shown.counter) area_add(parts[1], 15, 0, 160, 35);  // "gw: …"
        if (e.payout_text.empty() != shown.payout_text.empty() || e.result_text != shown.result_text)
            area_add(parts[2], board_origin_x, 210, 560, 140);  // a panel comes or goes
        else if (e.payout_text != shown.payout_text)
            area_add(parts[2], board_origin_x, 278, 560, 36);  // the amount paid so far
        if (bank != shown.bank) parts[3] = bank_area();
        int score = player_scores[current_player];
        if (score != shown.score) parts[4] = score_area(current_player, shown.score, score);
        for (const SceneArea& part : parts) redraw_area(part, [&] { draw_ending(e); });
    }
    shown = {true, coins, e.coins, e.payout_text, e.result_text, bank, player_scores[current_player]};
}

}  // namespace

void show_final_result(int entry_mode) {
    seam_rest(1.0);
    stop_sounds();
    bool final_won = game_phase == phase_final_won;
    if (final_won) play_sound(sound_final_won, 1.0f, 1.0f);
    // The winner is paid what the shared bank holds now, taken at once so that no other copy pays it too.
    if (final_won) take_whole_bank();
    log_mark("begin closing");
    draw_closing_band();
    log_mark("end closing");
    game_phase = phase_final;  // the scene keeps its final look during the ending
    // Letters typed as the final ran out (a t, an n, even one still held) do not answer a question
    // not yet on screen.
    seam_forget_keys();
    seam_poll_keyboard(&keyboard_state);

    int& score = player_scores[current_player];
    int sprite_count = saturating_add(score, bank) / 120;
    std::vector<FallingSprite> sprites(std::clamp(sprite_count, 0, max_coins));
    for (FallingSprite& s : sprites) {
        int r1 = std::rand(), r2 = std::rand(), r3 = std::rand();
        int coins = (int)sprites.size();
        s.x = (float)(r1 % (coins + 200) + 412 - coins / 2);
        s.y = (float)(r2 % 800 - 800);
        s.speed = r3 % 25 + 5;
    }
    int sprite_ticks = 0;
    // Set once the taken amount is paid: the save then shows what other copies put in meanwhile,
    // which is not this payout's.
    bool paid_out = false;
    float spin_angle = 0;
    if (final_won && bank > 0) log_mark("begin payout", bank);

    // The ending runs in steps of 0.01 s while the bank is paid or coins go with an empty bank,
    // otherwise 0.005 s. Each step moves the coins and pays one unit; the steps run by the clock,
    // so a slow machine shows fewer frames, never a slower payout, and a frame is drawn only when
    // something on it moved.
    EndingShown shown;
    double due = seam_now(), shown_at = -1;
    bool first = true;
    for (;;) {
        if (quit_requested) return;
        seam_poll_keyboard(&keyboard_state);

        bool moved = first || seam_frame_lost(), paid = false;
        int bank_shown = bank;  // the bank before the shown step's transfer
        for (int steps = 0; first || seam_now() >= due; steps++) {
            first = false;
            int count_before = sprite_count;
            if (bank <= 0 || paid_out) {
                if (bank < 0) bank = 0;
                sprite_ticks++;  // an empty bank makes the coins go twice as fast
            }
            if (sprite_ticks > 800) {
                sprite_count--;
                sprite_ticks = 0;
            }
            if (sprite_count > 0) sprite_ticks++;
            spin_angle += 1.0f;
            if (spin_angle > 360) spin_angle = 1.0f;
            int coins = std::min(sprite_count, max_coins);
            if (coins > 1) move_sprites(sprites, coins);
            // the coins move; the counter shows while there are coins
            moved = moved || coins > 1 || (sprite_count != count_before && count_before > 0);
            // A score at the top of its range takes no more: the rest stays in the bank.
            paid = final_won && !paid_out && bank > 0 && score < INT_MAX;
            if (paid) {
                bank_shown = bank;
                score++;
                bank--;
                moved = true;
                if (bank == 0) {
                    paid_out = true;
                    save_bank();  // paid out in full: the empty bank is kept at once
                    log_mark("end payout");
                }
            }
            bool payout_left = final_won && !paid_out && bank > 0 && score < INT_MAX;
            due += (payout_left || ((bank == 0 || paid_out) && sprite_count > 0)) ? 0.01 : 0.005;
        }

        int coins = std::min(sprite_count, max_coins);
        bool payout_left = final_won && !paid_out && bank > 0 && score < INT_MAX;
        if (moved) {
            EndingFrame frame{entry_mode, sprites, coins, spin_angle, "", ""};
            if (paid) frame.payout_text = "Cała kasa z banku " + std::to_string(bank_shown) + " dla Ciebie";
            if (!payout_left) frame.result_text = "Twoja wygrana to:  " + std::to_string(score) + "  zł";
            draw_what_changed(frame, shown);
        }
        if (al_key_down(&keyboard_state, ALLEGRO_KEY_T)) {
            save_bank();  // T during the payout leaves the rest in the bank
            start_new_game();
            return;
        }
        if (al_key_down(&keyboard_state, ALLEGRO_KEY_N)) {
            game_phase = phase_quit;
            stop_sounds();
            return;
        }
        if (moved) {
            seam_flip();
            shown_at = seam_now();
        }
        // Keys are read at least every 0.01 s; a still screen is not drawn again.
        double next = std::min(due, seam_now() + 0.01);
        // The coins fall all through the ending: 30 frames a second show them smoothly enough.
        seam_rest_until(moved ? std::max(next, shown_at + 1.0 / 30) : seam_now() + 0.01);
    }
}
