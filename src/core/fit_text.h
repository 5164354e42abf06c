// Texts that must stay inside their place: one too wide for it is shrunk, and one far too wide
// is wrapped onto two smaller lines. The family writes its own hints and names, of any length.
#pragma once

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>

#include <string>

// Centred on x with its top at y, as ALLEGRO_ALIGN_CENTRE draws it, within width pixels; two
// wrapped lines share height pixels about the middle of the one line.
void draw_fitted_text(const ALLEGRO_FONT* font, ALLEGRO_COLOR colour, float x, float y, float width, float height,
                      const std::string& text);
