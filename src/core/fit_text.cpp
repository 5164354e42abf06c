// Shrinking and wrapping a text into its place.
#include "core/fit_text.h"

#include <algorithm>

// Draws a line centred on (x, middle), scaled by s about that point.
static void draw_scaled_line(const ALLEGRO_FONT* font, ALLEGRO_COLOR colour, float x, float middle, float s,
                             const std::string& line) {
    // Drawing the top at middle minus half a line puts the line's centre on middle.
    float half = al_get_font_line_height(font) / 2.0f;
    if (s >= 1) {
        al_draw_text(font, colour, x, middle - half, ALLEGRO_ALIGN_CENTRE, line.c_str());
        return;
    }
    // Scales about (x, middle), by moving that point to the origin and back, so the shrunk line
    // keeps its centre.
    ALLEGRO_TRANSFORM kept = *al_get_current_transform(), scaled;
    al_identity_transform(&scaled);
    al_translate_transform(&scaled, -x, -middle);
    al_scale_transform(&scaled, s, s);
    al_translate_transform(&scaled, x, middle);
    al_compose_transform(&scaled, &kept);  // within whatever the screen already applies
    al_use_transform(&scaled);
    al_draw_text(font, colour, x, middle - half, ALLEGRO_ALIGN_CENTRE, line.c_str());
    al_use_transform(&kept);
}

void draw_fitted_text(const ALLEGRO_FONT* font, ALLEGRO_COLOR colour, float x, float y, float width, float height,
                      const std::string& text) {
    float line_height = al_get_font_line_height(font), middle = y + line_height / 2;
    float wide = al_get_text_width(font, text.c_str());
    if (wide <= width) {
        draw_scaled_line(font, colour, x, middle, 1, text);
        return;
    }
    // A little smaller still reads well; below that two lines are easier on the eye.
    size_t cut = std::string::npos;
    // Keeps the space nearest the byte middle, the earlier one on a tie: in 20 bytes, a space at 9
    // beats one at 14.
    for (size_t i = text.find(' '); i != std::string::npos; i = text.find(' ', i + 1))
        if (cut == std::string::npos || (i > text.size() / 2 ? i - text.size() / 2 : text.size() / 2 - i) <
                                            (cut > text.size() / 2 ? cut - text.size() / 2 : text.size() / 2 - cut))
            cut = i;
    // A ratio of 0.75 or above, say 300 of 380 pixels (0.79), shrinks one line; text without a
    // space is shrunk however wide it is.
    if (width / wide >= 0.75f || cut == std::string::npos) {
        draw_scaled_line(font, colour, x, middle, width / wide, text);
        return;
    }
    std::string first = text.substr(0, cut), second = text.substr(cut + 1);
    float widest = std::max(al_get_text_width(font, first.c_str()), al_get_text_width(font, second.c_str()));
    // Never enlarges; fits both lines into height and the wider one into width; the max with 1
    // avoids dividing by zero.
    float s = std::min(std::min(1.0f, height / (2 * line_height)), width / std::max(widest, 1.0f));
    // Each line sits half a scaled line from middle, so the pair straddles where the single line
    // would be.
    draw_scaled_line(font, colour, x, middle - line_height * s / 2, s, first);
    draw_scaled_line(font, colour, x, middle + line_height * s / 2, s, second);
}
