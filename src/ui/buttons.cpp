// Mouse polling, hit-testing and the buttons' drawing. A button acts while a mouse button
// is held over it: there is no click event and no release test.
#include "ui/buttons.h"

#include "core/seam.h"
#include "core/state.h"

#include <allegro5/allegro_font.h>

void update_mouse() {
    clicked_button = 0;
    // Every decision rests on the poll before this one.
    mouse_x = mouse_state.x;
    mouse_y = mouse_state.y;
    mouse_buttons = mouse_state.buttons;
    seam_poll_mouse(&mouse_state);
    for (int i = 1; i <= 3; i++)
        if (mouse_x >= 861 && mouse_x <= 999 && mouse_y > 395 + 50 * (i - 1) && mouse_y <= 434 + 50 * (i - 1))
            clicked_button = i;
}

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
