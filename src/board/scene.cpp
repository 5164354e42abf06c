// The main game screen: background, puzzle texts, counters, players, clock bar, marks,
// the final's decorations, and the board of tiles.
#include "board/button_faces.h"
#include "board/scene.h"

#include "core/fit_text.h"
#include "core/state.h"

#include <allegro5/allegro_font.h>

#include <algorithm>
#include <string>

// Each counter, score and column number on this screen goes through here as decimal text.
static void draw_number(const ALLEGRO_FONT* font, ALLEGRO_COLOR colour, float x, float y, int flags, int n) {
    al_draw_text(font, colour, x, y, flags, std::to_string(n).c_str());
}

// Stretches the whole picture, whatever its size, over the 560 by 400 board: 7 columns and 5 rows
// of 80-pixel tiles.
static void draw_picture() {
    al_draw_scaled_bitmap(picture, 0, 0, al_get_bitmap_width(picture), al_get_bitmap_height(picture),
                          board_origin_x, board_origin_y, 560, 400, 0);
}

static void draw_final_decorations(int mode) {
    // A 5 by 5 patch stretched over the whole 1024 by 768 screen at low alpha tints everything
    // already drawn. The three regions that follow are then copied back untinted, so those panels
    // keep their plain look; drawn in the other order, they would be tinted too.
    al_draw_tinted_scaled_bitmap(sprite_sheet, al_map_rgba(30, 50, 30, 50), 100, 80, 5, 5, 0, 0, 1024, 768, 0);
    al_draw_bitmap_region(background, 16, 41, 212, 548, 16, 41, 0);    // the left panel
    al_draw_bitmap_region(background, 242, 20, 595, 514, 242, 20, 0);  // the board area
    al_draw_bitmap_region(background, 243, 546, 596, 62, 243, 546, 0); // the typed word's strip
    al_draw_scaled_bitmap(background, 20, 50, 5, 5, 23, 45, 200, 90, 0);
    al_draw_bitmap_region(sprite_sheet, 0, 225, 150, 50, 55, 70, 0);
    al_draw_bitmap_region(background, 18, 270, 210, 50, 18, 240, 0);
    al_draw_bitmap_region(background, 18, 300, 208, 100, 18, 400, 0);
    ALLEGRO_COLOR grey_166 = al_map_rgb(166, 166, 166);
    ALLEGRO_COLOR bright_green = al_map_rgb(22, 222, 22);
    // Solved words show the player's entry in green. On a timeout, the words still unsolved are
    // revealed in grey; otherwise those lines stay blank after their number.
    if (area_shown(16, 255, 212, 240)) {  // the hidden words' list
        al_draw_text(font_bold_20, grey_166, 122, 265, ALLEGRO_ALIGN_CENTRE, "Ukryte hasła");
        for (int k = 1; k <= 7; k++)
            al_draw_text(font_bold_20, grey_166, 70, 297 + 28 * (k - 1), ALLEGRO_ALIGN_CENTRE,
                         (std::to_string(k) + " .").c_str());
        for (int j = 0; j < 7; j++) {
            if (final_solved[j] == 1)
                al_draw_text(font_bold_28, bright_green, 95, 291 + 28 * j, ALLEGRO_ALIGN_LEFT, final_entries[j].c_str());
            else if (mode == mode_final_timeout)
                al_draw_text(font_bold_28, al_map_rgb(111, 111, 111), 95, 291 + 28 * j, ALLEGRO_ALIGN_LEFT,
                             final_words[j].c_str());
        }
    }
    for (int c = 0; c < 7; c++) {
        // Each column header is 82 pixels wide, starting one pixel left of its column, and its
        // number is centred at the column's middle (x + 40).
        if (!area_shown(board_origin_x + 80 * c - 1, 30, 82, 40)) continue;
        al_draw_bitmap_region(sprite_sheet, 210, 170, 82, 40, board_origin_x + 80 * c - 1, 30, ALLEGRO_FLIP_HORIZONTAL);
        draw_number(font_bold_28, bright_green, board_origin_x + 80 * c + 40, 36, ALLEGRO_ALIGN_CENTRE, c + 1);
    }
    if (area_shown(840, 30, 195, 330)) {  // the two figures
        al_draw_scaled_bitmap(figure_sheet, 286, 0, 285, 410, 840, 30, 155, 230, 0);
        al_draw_scaled_bitmap(figure_sheet, 286, 411, 285, 410, 880, 130, 155, 230, 0);
    }
}

// A name fits its panel left of the score: in the big font when it can, else in a smaller one,
// else pressed narrower. The room is fixed so that a score redrawn alone never moves the name.
static void draw_player_name(int p, ALLEGRO_COLOR colour) {
    // The name starts 15 pixels into the panel. The score is right-aligned at px + 230, which
    // leaves 123 pixels for the name.
    const int left = 100 + 300 * p + 15, room = 123;
    const char* name = player_names[p].c_str();
    const ALLEGRO_FONT* font = font_regular_40;
    // Each pass tests the font chosen so far: a name too wide at 40 moves to 28, and one still too
    // wide then moves to 20. A name that fits at 40 passes both tests unchanged.
    for (const ALLEGRO_FONT* smaller : {font_bold_28, font_bold_20})
        if (al_get_text_width(font, name) > room) font = smaller;
    // The panel's middle line stays where the big font's was.
    float y = 658 + (al_get_font_line_height(font_regular_40) - al_get_font_line_height(font)) / 2;
    int width = al_get_text_width(font, name);
    if (width <= room) {
        al_draw_text(font, colour, left, y, ALLEGRO_ALIGN_LEFT, name);
        return;
    }
    // The squeeze is about x = left: move left to 0, scale x by room / width, move back. It is
    // composed with the current transform so any transform already in use still applies. For
    // example, a width of 246 gives a scale of 0.5, so the name ends at left + 123.
    ALLEGRO_TRANSFORM narrower, before = *al_get_current_transform();
    al_identity_transform(&narrower);
    al_translate_transform(&narrower, -left, 0);
    al_scale_transform(&narrower, (float)room / width, 1);
    al_translate_transform(&narrower, left, 0);
    al_compose_transform(&narrower, &before);
    al_use_transform(&narrower);
    al_draw_text(font, colour, left, y, ALLEGRO_ALIGN_LEFT, name);
    // The earlier transform is restored so that nothing drawn later is squeezed.
    al_use_transform(&before);
}

static void draw_player_panels() {
    // Panels sit 300 pixels apart from x = 100, so player 2's panel starts at 700.
    for (int p = 0; p < players_in_game; p++) {
        int px = 100 + 300 * p;
        if (!area_shown(px - 20, 630, 292, 102)) continue;  // the panel with its glow
        bool on_turn = p == current_player;
        if (on_turn) {
            // Each glow layer is 2 pixels larger on every side than the one before, at alpha 1, so
            // the layers build up toward the middle. The final's 10 layers reach 18 pixels out,
            // inside the 20-pixel margin tested above.
            int glows = game_phase == phase_final ? 10 : 7;
            for (int i = 0; i < glows; i++)
                al_draw_tinted_scaled_bitmap(sprite_sheet, al_map_rgba(30, 30, 30, 1), 20, 80, 5, 5,
                                             px - 2 * i, 650 - 2 * i, 252 + 4 * i, 62 + 4 * i, 0);
        }
        al_draw_bitmap_region(sprite_sheet, 0, 100, 252, 62, px, 650, 0);
        ALLEGRO_COLOR colour = on_turn ? al_map_rgb(200, 200, 200) : al_map_rgb(133, 133, 133);
        draw_player_name(p, colour);
        draw_number(font_regular_40, colour, px + 230, 660, ALLEGRO_ALIGN_RIGHT, player_scores[p]);
        // The faint tint goes over the name and score, after they are drawn.
        if (on_turn)
            al_draw_tinted_scaled_bitmap(sprite_sheet, al_map_rgba(40, 40, 99, 1), 20, 80, 5, 5, px, 650, 252, 62, 0);
    }
}

SceneArea score_area(int player, int before, int now) {
    // The width is taken from the wider of the two figures, so a score going from 1000 to 950
    // still clears the old four digits.
    int widest = std::max(al_get_text_width(font_regular_40, std::to_string(before).c_str()),
                          al_get_text_width(font_regular_40, std::to_string(now).c_str()));
    int right = 100 + 300 * player + 230;  // the score is drawn right-aligned here
    SceneArea area;
    // 4 pixels are added on each side of the right-aligned figure, from y = 652 over 58 pixels.
    area_add(area, right - widest - 4, 652, widest + 8, 58);
    return area;
}

SceneArea bank_area() {
    SceneArea area;
    // This covers the bank figure, which is drawn right-aligned at x = 216, y = 215.
    area_add(area, 100, 210, 125, 30);
    return area;
}

static void draw_scene_with(int mode, int clock, bool picture_shown) {
    // The background goes first and everything else over it, so a full redraw needs no clearing.
    al_draw_bitmap(background, 0, 0, 0);
    if (game_phase == phase_rounds) {
        if (picture_shown) draw_picture();
        // The category within the left panel, the top line within its bar.
        draw_fitted_text(font_bold_28, al_map_rgb(20, 200, 18), 122, 92, 200, 80, puzzle_fields[1]);
        // Modes up to 2 show field 2, mode_bonus shows field 3, and any other mode leaves the bar
        // empty.
        const std::string* top = mode <= 2 ? &puzzle_fields[2] : mode == mode_bonus ? &puzzle_fields[3] : nullptr;
        if (top) draw_fitted_text(font_bold_28, al_map_rgb(22, 22, 22), 530, 32, 540, 36, *top);
    }
    if (game_phase == phase_final) draw_final_decorations(mode);

    if (area_shown(16, 150, 212, 95)) {  // the counts and the bank
        ALLEGRO_COLOR grey_199 = al_map_rgb(199, 199, 199);
        draw_number(font_bold_20, grey_199, 216, 155, ALLEGRO_ALIGN_RIGHT, word_count);
        draw_number(font_bold_20, grey_199, 216, 185, ALLEGRO_ALIGN_RIGHT, puzzle_count);
        draw_number(font_bold_20, al_map_rgb(20, 200, 80), 216, 215, ALLEGRO_ALIGN_RIGHT, bank);
        // An empty bank is drawn a second time, in red, over its green 0.
        if (bank == 0) draw_number(font_bold_20, al_map_rgb(200, 20, 80), 216, 215, ALLEGRO_ALIGN_RIGHT, 0);
    }

    if (game_phase == phase_rounds) {
        al_draw_text(font_bold_28, al_map_rgb(200, 200, 20), 122, 295, ALLEGRO_ALIGN_CENTRE,
                     ("Runda: " + std::to_string(round_number)).c_str());
        // Marks for rounds 1 to 12 only, 15 pixels apart. round_results[r] picks the sprite, 10
        // pixels along the sheet per unit of result.
        for (int r = 1; r <= round_number && r <= 12; r++)
            al_draw_scaled_bitmap(sprite_sheet, 10 + 10 * round_results[r], 80, 5, 5, 36 + 15 * (r - 1), 470, 10, 20, 0);
    }

    draw_player_panels();
    if (area_shown(855, 390, 150, 150)) draw_buttons();

    al_draw_scaled_bitmap(sprite_sheet, 0, 80, 5, 20, 32, 553, 180, 13, 0);
    // The 180-pixel bar is filled 1.5 pixels per unit of clock: a clock of 120 fills it, and 60
    // fills 90 pixels.
    al_draw_scaled_bitmap(sprite_sheet, 10, 80, 5, 20, 32, 553, 1.5f * clock, 13, 0);

    // Up to three miss marks, 14 pixels apart. At three misses in mode_word, the same places are
    // covered with a different sprite.
    if (misses_in_row >= 1 && misses_in_row <= 3) {
        for (int i = 0; i < misses_in_row; i++) al_draw_bitmap_region(sprite_sheet, 20, 90, 9, 9, 239, 551 + 14 * i, 0);
        if (misses_in_row == 3 && mode == mode_word)
            for (int i = 0; i < 3; i++) al_draw_bitmap_region(sprite_sheet, 41, 81, 9, 9, 239, 551 + 14 * i, 0);
    }
}

void draw_scene(int mode, int clock) { draw_scene_with(mode, clock, true); }
void draw_scene_without_picture(int mode, int clock) { draw_scene_with(mode, clock, false); }

// Tile i, and in the final the value under it, which shows once the tile is taken.
static void draw_board_place(int i) {
    int x = tile_x[i], y = tile_y[i];
    if (!area_shown(x, y, 80, 80)) return;
    if (game_phase == phase_final) {
        // A value of 0 shows a red X, a positive value its number, and a negative one nothing.
        // draw_tile then covers it, so it shows only where draw_tile draws nothing.
        if (tile_values[i] == 0)
            al_draw_text(font_regular_40, al_map_rgb(222, 66, 22), x + 40, y + 16, ALLEGRO_ALIGN_CENTRE, "X");
        else if (tile_values[i] > 0)
            draw_number(font_bold_28, al_map_rgb(199, 199, 99), x + 40, y + 22, ALLEGRO_ALIGN_CENTRE, tile_values[i]);
    }
    draw_tile(i);
}

void draw_board() {
    // In a round the picture lies under every tile, so any tile left undrawn shows the picture
    // there.
    if (game_phase == phase_rounds) draw_picture();
    for (int i = 0; i < 35; i++) draw_board_place(i);
}

void redraw_final_tile(int i) {
    int x = tile_x[i], y = tile_y[i];
    // The old tile is first covered with the same background region, since the final has no
    // picture to lie under it.
    al_draw_bitmap_region(background, x, y, 80, 80, x, y, 0);  // the final's board lies on the bare background
    draw_board_place(i);
}

void draw_tile(int i) {
    if (board_letters[i] > 89) return;  // empty: the picture, or the final's bonus, shows
    int x = tile_x[i], y = tile_y[i];
    if (game_phase == phase_rounds)
        al_draw_bitmap_region(sprite_sheet, 80 * tile_revealed[i], 0, 80, 80, x, y, ALLEGRO_FLIP_HORIZONTAL);
    else if (game_phase == phase_final)
        al_draw_scaled_bitmap(sprite_sheet, 240 + 80 * tile_revealed[i], 2, 80, 76, x + 2, y, 76, 80,
                              ALLEGRO_FLIP_HORIZONTAL);
    // Letter glyphs lie 65 pixels apart along the letter sheet's top row, indexed by the tile's
    // letter number.
    al_draw_bitmap_region(letter_sheet, 65 * board_letters[i], 0, 65, 73, x + 7, y + 1, 0);
}

void draw_space_prompt() {
    al_draw_text(font_bold_28, al_map_rgb(200, 200, 200), 540, 560, ALLEGRO_ALIGN_CENTRE, "< SPACE > to start");
}

void draw_typed_letters(int count, int cursor) {
    for (int i = 0; i < count; i++) {
        // The cursor box is drawn before the letter, so the letter sits on top of it. Typed
        // letters use the sheet's smaller glyphs at row 80, 52 pixels apart, placed 42 pixels
        // apart on screen.
        if (i == cursor) al_draw_scaled_bitmap(sprite_sheet, 41, 81, 10, 10, 264 + 42 * i, 548, 46, 56, 0);
        al_draw_bitmap_region(letter_sheet, 52 * typed_letters[i], 80, 52, 60, 260 + 42 * i, 545, 0);
    }
}
