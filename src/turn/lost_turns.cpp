// Turns that end without a scored word: the clock's end inside the turn, and what the main loop
// shows between turns about it, up to the round that ends without an answer.
#include "turn/lost_turns.h"

#include "board/scene.h"
#include "core/media.h"
#include "core/seam.h"
#include "core/state.h"
#include "turn/turn_local.h"

#include <allegro5/allegro_font.h>

void time_out(TurnFields& f) {
    stop_sounds();  // ends the password's loop, or the final's background
    play_sound(sound_timeout, 1.0f, 1.0f);
    if (game_phase == phase_final) {
        game_phase = phase_final_timeout;
        f.entry_mode = mode_final_timeout;
        // Said on screen too: without sound the finalist would not know why the typing stopped.
        al_reset_clipping_rectangle();
        al_draw_scaled_bitmap(sprite_sheet, 40, 80, 5, 5, 360, 482, 358, 35, 0);
        al_draw_text(font_bold_28, al_map_rgb(220, 220, 220), 540, 482, ALLEGRO_ALIGN_CENTRE, "Koniec czasu");
        double shown = seam_now();
        seam_flip();
        seam_rest_until(shown + 2.0);
        return;
    }
    f.missing_letter = f.typed_count = 0;
    f.entry_mode = mode_word;
    f.typed_text.clear();
    misses_in_row++;
    current_player++;
}

void show_unknown_word() {
    if (misses_in_row > 3) return;
    al_draw_scaled_bitmap(sprite_sheet, 40, 80, 5, 5, 360, 482, 358, 35, 0);
    al_draw_text(font_bold_28, al_map_rgb(200, 200, 200), 540, 482, ALLEGRO_ALIGN_CENTRE, "Nie znam tego słowa");
}

void show_missing_letter(int missing_letter) {
    al_draw_text(font_bold_28, al_map_rgb(220, 220, 220), 500, 484, ALLEGRO_ALIGN_CENTRE, "brakuje litery");
    if (missing_letter >= 1 && missing_letter <= 35)
        al_draw_bitmap_region(letter_sheet, 52 * (missing_letter - 1), 80, 52, 60, 600, 468, 0);
}

void show_time_out() {
    al_draw_text(font_bold_28, al_map_rgb(220, 220, 220), 540, 484, ALLEGRO_ALIGN_CENTRE, "Koniec czasu");
    draw_space_prompt();
}

void clear_round_step(int& clear_index, float& frame_delay, int& round_running) {
    puzzle_fields[2] = puzzle_fields[3];  // the top line shows the password
    if (round_number >= 0 && round_number < 13) round_results[round_number] = 3;
    al_draw_scaled_bitmap(sprite_sheet, 20, 90, 5, 5, 360, 482, 358, 35, 0);
    al_draw_text(font_bold_28, al_map_rgb(60, 60, 20), 530, 484, ALLEGRO_ALIGN_CENTRE, "Runda bez odpowiedzi");
    if (clear_index >= 0 && clear_index < 35) board_letters[clear_index] = tile_values[clear_index] = tile_empty;
    clear_index++;
    frame_delay = 0.05f;
    if (clear_index > 34) {
        clear_index = 0;
        frame_delay = 0;
        round_running = 0;
        seam_forget_keys();  // a Space held while the board emptied does not start the next round
    }
}
