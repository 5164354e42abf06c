// The ending of the final: the closing band, the falling coins, the payout of the bank one
// unit a frame, the winnings and the question "Nowa gra  T / N".
#include "final/result.h"

#include "board/scene.h"
#include "content/bank.h"
#include "core/media.h"
#include "core/seam.h"
#include "core/state.h"
#include "turn/password.h"

#include <allegro5/allegro_font.h>

#include <cstdlib>
#include <string>
#include <vector>

namespace {

struct FallingSprite {
    float x, y;  // centre on screen
    int speed;   // 5..29: how fast it falls and how big it is drawn
};

// A fresh x for a coin: a strip about 200 px wide that widens with the number of coins.
float spawn_x(int sprite_count) {
    return (float)(std::rand() % (sprite_count + 200) + 412 - sprite_count / 2);
}

// The board's lower half fades behind a black band that opens from the middle.
void draw_closing_band() {
    for (int i = 0; i < 60; i++) {
        al_draw_tinted_scaled_bitmap(sprite_sheet, al_map_rgba(0, 0, 0, i / 3), 60, 80, 5, 5, board_origin_x,
                                     270 - i, 560, 2 * i, 0);
        seam_flip();
        seam_rest(0.01);
    }
}

void draw_counter(int sprite_count) {
    if (sprite_count > 0)
        al_draw_text(font_bold_20, al_map_rgb(120, 220, 220), 20, 5, ALLEGRO_ALIGN_LEFT,
                     ("gw: " + std::to_string(sprite_count - 1)).c_str());
}

// Coin 0 is never drawn; odd coins drift left, even ones right.
void move_and_draw_sprites(std::vector<FallingSprite>& sprites, int sprite_count, float spin_angle) {
    for (int i = 1; i < sprite_count; i++) {
        FallingSprite& s = sprites[i];
        s.x += (i % 2) ? -0.07f : 0.07f;
        s.y += 0.045f * s.speed + 0.5f;
        float scale = (0.9f * s.speed + i) / 66;
        al_draw_scaled_rotated_bitmap(spin_sprite, 33, 33, s.x, s.y, scale, scale, spin_angle * 3.14f / 180, 0);
        if (s.y > 800) {
            s.y = -33;
            s.x = spawn_x(sprite_count);
        }
    }
}

void draw_panel(int y, int height) {
    al_draw_tinted_scaled_bitmap(sprite_sheet, al_map_rgba(0, 0, 0, 180), 60, 80, 5, 5, board_origin_x, y, 560,
                                 height, 0);
}

// T: everything of the game goes but the bank; the main loop clears its own half.
void start_new_game() {
    for (int i = 0; i < 44; i++) {
        al_draw_tinted_scaled_bitmap(sprite_sheet, al_map_rgba(0, 0, 0, i), 80, 80, 10, 10, 0, 0, 1024, 768, 0);
        seam_flip();
        seam_rest(0.01);
    }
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

}  // namespace

void show_final_result(int entry_mode) {
    seam_rest(1.0);
    stop_sounds();
    bool final_won = game_phase == phase_final_won;
    if (final_won) play_sound(sound_final_won, 1.0f, 1.0f);
    draw_closing_band();
    game_phase = phase_final;  // the scene keeps its final look during the ending

    int& score = player_scores[current_player];
    int sprite_count = (score + bank) / 120;
    std::vector<FallingSprite> sprites(sprite_count > 0 ? sprite_count : 0);
    for (FallingSprite& s : sprites) {
        int r1 = std::rand(), r2 = std::rand(), r3 = std::rand();
        s.x = (float)(r1 % (sprite_count + 200) + 412 - sprite_count / 2);
        s.y = (float)(r2 % 800 - 800);
        s.speed = r3 % 25 + 5;
    }
    int sprite_ticks = 0;
    float spin_angle = 0;

    for (;;) {
        if (al_key_down(&keyboard_state, ALLEGRO_KEY_ESCAPE)) return;  // the previous poll's state
        seam_poll_keyboard(&keyboard_state);
        draw_scene(entry_mode, 120);  // the turn-clock bar stays full
        draw_round_clock(turn_context.round_clock);
        draw_board();

        if (bank <= 0) {
            bank = 0;
            sprite_ticks++;  // an empty bank makes the coins go twice as fast
        }
        if (sprite_ticks > 800) {
            sprite_count--;
            sprite_ticks = 0;
        }
        if (sprite_count > 0) sprite_ticks++;
        spin_angle += 1.0f;
        if (spin_angle > 360) spin_angle = 1.0f;
        if (sprite_count > 1) move_and_draw_sprites(sprites, sprite_count, spin_angle);
        draw_counter(sprite_count);

        if (final_won && bank > 0) {
            draw_panel(210, 140);
            al_draw_text(font_regular_40, al_map_rgb(120, 220, 220), 530, 220, ALLEGRO_ALIGN_CENTRE, "GRATULACJE");
            al_draw_text(font_bold_28, al_map_rgb(60, 160, 160), 530, 280, ALLEGRO_ALIGN_CENTRE,
                         ("Cała kasa z banku " + std::to_string(bank) + " dla Ciebie").c_str());
            draw_counter(sprite_count);
            score++;
            bank--;
            if (bank == 0) save_bank();  // paid out in full: the empty bank is kept at once
        }
        float frame_pause = ((final_won && bank > 0) || (bank == 0 && sprite_count > 0)) ? 0.01f : 0.005f;
        if (!final_won || bank == 0) {
            draw_panel(220, 100);
            al_draw_text(font_bold_28, al_map_rgb(120, 220, 220), 530, 230, ALLEGRO_ALIGN_CENTRE,
                         ("Twoja wygrana to:  " + std::to_string(score) + "  zł").c_str());
            al_draw_text(font_bold_28, al_map_rgb(60, 160, 160), 530, 275, ALLEGRO_ALIGN_CENTRE, "Nowa gra  T / N");
            draw_counter(sprite_count);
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
        seam_flip();
        seam_rest(frame_pause);
    }
}
