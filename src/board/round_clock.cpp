// The round clock and the bonus it sets: part of the scene, drawn by every screen over the game.
#include "board/round_clock.h"

#include "core/state.h"

#include <allegro5/allegro_font.h>

#include <string>

static void draw_number(const ALLEGRO_FONT* font, ALLEGRO_COLOR colour, float x, float y, int flags,
                        const std::string& text) {
    al_draw_text(font, colour, x, y, flags, text.c_str());
}

void draw_round_clock(int& round_clock) {
    if (game_phase == phase_final) return;
    int s = round_clock;
    ALLEGRO_COLOR green = al_map_rgb(20, 200, 80);
    al_draw_text(font_regular_40, green, 125, 348, ALLEGRO_ALIGN_RIGHT, ":");
    draw_number(font_regular_40, green, 169, 350, ALLEGRO_ALIGN_RIGHT, std::to_string(s % 60));
    if (s % 60 < 10) draw_number(font_regular_40, green, 169, 350, ALLEGRO_ALIGN_RIGHT, "0" + std::to_string(s % 60));
    // The trailing space leaves room for the colon: the clock reads MM:SS.
    draw_number(font_regular_40, green, 125, 350, ALLEGRO_ALIGN_RIGHT,
                (s <= 599 ? "0" : "") + std::to_string(s / 60) + " ");
    if (s <= 0) password_bonus = 0;
    else if (s <= 60) password_bonus = 150;
    else if (s <= 120) password_bonus = 100;
    else if (s <= 180) password_bonus = 50;
    else password_bonus = 0;
    draw_number(font_bold_20, green, 215, 245, ALLEGRO_ALIGN_RIGHT, std::to_string(password_bonus));
}
