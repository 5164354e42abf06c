// The three buttons' faces at the right edge: drawn with the scene, lit under the mouse, dimmed
// where they do nothing.
#include "board/button_faces.h"

#include "core/state.h"

#include <allegro5/allegro_font.h>

void draw_buttons() {
    for (int u = 0; u < 3; u++) {
        al_draw_bitmap_region(sprite_sheet, 0, 163, 140, 40, 860, 395 + 50 * u, 0);
        al_draw_text(font_bold_20, al_map_rgb(133, 133, 133), 930, 404 + 50 * u, ALLEGRO_ALIGN_CENTRE,
                     labels[3 + u].c_str());
    }
    if (clicked_button <= 0) return;
    ALLEGRO_COLOR lit = al_map_rgb(199, 199, 199);
    if (game_phase == phase_rounds)
        al_draw_text(font_bold_20, lit, 930, 404 + 50 * (clicked_button - 1), ALLEGRO_ALIGN_CENTRE,
                     labels[2 + clicked_button].c_str());
    else if (game_phase == phase_final && clicked_button == 3)
        al_draw_text(font_bold_20, lit, 930, 504, ALLEGRO_ALIGN_CENTRE, "WYJSCIE");
}

static void dim_buttons(int inactive) {
    for (int u = 0; u < inactive; u++)
        al_draw_tinted_scaled_bitmap(sprite_sheet, al_map_rgba(100, 100, 100, 150), 80, 80, 5, 5,
                                     860, 395 + 50 * u, 140, 40, 0);
}

void grey_out_buttons() {
    // In the rounds no button works during a turn; in the final "WYJSCIE" stays live.
    dim_buttons(game_phase == phase_final ? 2 : 3);
}

void grey_out_all_buttons() { dim_buttons(3); }
