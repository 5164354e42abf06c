// Password entry and its check, the bonus count that
// uncovers the picture, and the message after a wrong or empty password.
#include "turn/password.h"

#include "board/round_clock.h"
#include "board/button_faces.h"
#include "board/scene.h"
#include "content/puzzles.h"
#include "core/fit_text.h"
#include "core/frame_log.h"
#include "core/media.h"
#include "core/pace.h"
#include "core/redraw.h"
#include "core/seam.h"
#include "core/state.h"
#include "turn/turn_local.h"

#include <allegro5/allegro_font.h>

#include <utility>

static void draw_number(const ALLEGRO_FONT* font, ALLEGRO_COLOR colour, float x, float y, int flags,
                        const std::string& text) {
    al_draw_text(font, colour, x, y, flags, text.c_str());
}

void show_password_result(std::string typed_text) {
    if (typed_text.empty()) {
        al_draw_text(font_bold_28, al_map_rgb(220, 220, 20), 540, 484, ALLEGRO_ALIGN_CENTRE, "Nie podano hasła");
    } else {
        al_draw_scaled_bitmap(sprite_sheet, 40, 80, 5, 5, 440, 482, 200, 35, 0);
        al_draw_text(font_bold_28, al_map_rgb(220, 200, 200), 540, 484, ALLEGRO_ALIGN_CENTRE, "Złe hasło");
    }
    draw_space_prompt();
}

void draw_password_field() {
    al_draw_scaled_bitmap(sprite_sheet, 60, 80, 10, 10, 250, 551, 582, 50, 0);
}

static void draw_password_text(const std::string& text) {
    al_draw_text(font_regular_40, al_map_rgb(20, 220, 220), 260, 550, ALLEGRO_ALIGN_LEFT, text.c_str());
}

bool password_step(TurnFields& f, TurnLocal& l) {
    al_draw_text(font_bold_28, al_map_rgb(20, 20, 120), 530, 484, ALLEGRO_ALIGN_CENTRE, "Odgadnij hasło");
    // The password never begins with a space and never holds two in a row.
    std::string& text = f.typed_text;
    if (!text.empty() && text.front() == ' ') text.erase(0, 1);
    if (text.size() >= 2 && text.compare(text.size() - 2, 2, "  ") == 0) text.pop_back();
    draw_password_text(text);
    if (l.character != 13) return false;

    if (!text.empty() && text.back() == ' ') text.pop_back();
    if (is_right_password(text)) {
        f.entry_mode = mode_bonus;
        return false;  // the bonus count follows in this frame
    }
    stop_sounds();
    play_sound(sound_wrong, 1.0f, 1.0f);
    current_player++;
    return true;
}

void bonus_count(TurnFields& f) {
    log_mark("begin bonus", password_bonus);
    stop_sounds();
    play_sound(sound_password_right, 1.0f, 1.0f);
    // Step k takes tile k off and gives a point; its frame still shows both as they were before
    // it. Steps run by the clock: a slow frame shows several at once and the count keeps its length.
    int shown = -1, letter_before = tile_empty;
    int drawn = -1;  // the step whose frame was shown last
    auto draw_frame = [&] {
        draw_scene(f.entry_mode, f.turn_clock);
        draw_board();
        draw_round_clock(f.round_clock);
        grey_out_all_buttons();  // the count reads no mouse
        ALLEGRO_COLOR green = al_map_rgb(20, 200, 80), dark = al_map_rgb(22, 22, 22);
        al_draw_bitmap_region(background, 160, 243, 60, 26, 160, 243, 0);  // one value: the clock's bonus goes
        draw_number(font_bold_20, green, 215, 245, ALLEGRO_ALIGN_RIGHT, std::to_string(password_bonus - 1 - shown));
        al_draw_bitmap_region(background, 244, 33, 550, 33, 244, 33, 0);  // the top line shows the password
        draw_fitted_text(font_bold_28, dark, 530, 32, 540, 36, puzzle_fields[3]);
        draw_number(font_bold_28, dark, 530, 484, ALLEGRO_ALIGN_CENTRE, std::to_string(password_bonus) + " pkt");
        draw_password_field();
        draw_password_text(f.typed_text);
    };
    run_timed_steps(
        password_bonus, [](int k) { return k <= 34 ? 0.04 : 0.02; },
        [&](int k) {
            if (round_number >= 0 && round_number < 13) round_results[round_number] = 2;
            shown = k;
            letter_before = k <= 34 ? board_letters[k] : tile_empty;
            if (k <= 34 && board_letters[k] <= 65) board_letters[k] = tile_empty;  // the picture comes out tile by tile
            player_scores[current_player]++;
            return true;
        },
        [&] {
            int k = shown;
            // the step's frame: the tile and the point it takes come with the next one
            if (k <= 34) std::swap(board_letters[k], letter_before);
            player_scores[current_player]--;
            play_sound(sound_key, 0.5f, 0.5f);
            // After the first frame only the tiles taken since, the player's score and the value change.
            SceneArea tiles, score, value;
            if (drawn < 0) tiles = whole_scene();
            else {
                for (int i = drawn; i <= k && i <= 34; i++) area_add(tiles, tile_x[i], tile_y[i], 80, 80);
                int now = player_scores[current_player];
                score = score_area(current_player, now - 1, now);
                area_add(value, 160, 243, 60, 26);
            }
            for (const SceneArea& part : {tiles, score, value}) redraw_area(part, draw_frame);
            drawn = k;
            if (k <= 34) std::swap(board_letters[k], letter_before);
            player_scores[current_player]++;
        });
    draw_round_clock(f.round_clock);
    seam_rest(1.0);
    seam_forget_keys();  // the whole picture stays until a Space pressed from now on
    log_mark("end bonus");
    password_bonus = 0;
}
