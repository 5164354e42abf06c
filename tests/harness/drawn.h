// What the game drew, as the player would see it: every text and every bitmap drawn through
// Allegro is recorded on its way (the test binaries wrap the drawing calls at link time).
// The frame being drawn is kept whole; what every frame since the last forget_drawn() drew is
// kept once per distinct call, so a whole game can be asked "was this ever shown?".
#pragma once

#include <allegro5/allegro.h>
#include <allegro5/allegro_font.h>

#include <string>
#include <vector>

struct Drawn {
    bool is_text;
    std::string text;              // texts: the UTF-8 text
    const ALLEGRO_FONT* font;      // texts: the font
    ALLEGRO_BITMAP* source;        // bitmaps: the sheet drawn from
    float sx, sy, sw, sh;          // bitmaps: the region of the sheet
    float x, y, w, h;              // where on the target (texts: the anchor point; w, h 0)
    int flags;                     // alignment of a text, flipping of a bitmap
    int r, g, b, a;                // colour of a text, tint of a bitmap (255s when untinted)
    bool on_screen;                // drawn on the screen, not into a picture or a buffer
    long flip;                     // flips before it was drawn
};

void forget_drawn();                          // forget everything recorded so far
const std::vector<Drawn>& frame_drawn();      // the frame being drawn now (since the last flip)
const std::vector<Drawn>& last_frame_drawn(); // the last frame flipped that drew anything
const std::vector<Drawn>& ever_drawn();       // one entry per distinct call since forget_drawn, first time seen

// Texts drawn on the screen, in a list: exactly this text, about at (x, y) (anchor as drawn), in this colour.
struct TextQuery {
    std::string text;
    float x = -1, y = -1;     // -1: anywhere
    int r = -1, g = -1, b = -1;  // -1: any colour
    float slack = 3;          // pixels
    int colour_slack = 0;
    bool screen_only = true;  // false: also texts drawn into a buffer that is shown later
};
int count_texts(const std::vector<Drawn>& list, const TextQuery& q);
bool shown(const std::vector<Drawn>& list, const std::string& text, float x = -1, float y = -1, int r = -1,
           int g = -1, int b = -1);
// Bitmaps drawn on the screen from this sheet's region (sx, sy) to (x, y); -1: any.
int count_bitmaps(const std::vector<Drawn>& list, const ALLEGRO_BITMAP* source, float sx, float sy, float x = -1,
                  float y = -1);
std::vector<std::string> texts_in(const std::vector<Drawn>& list);   // for failure messages
std::string describe(const std::vector<Drawn>& list);                // texts with place and colour

// Each test starts with false: on a 1 x 1 screen, which nobody reads, the calls are recorded but
// not drawn. A bigger screen, and every bitmap other than the screen, always gets its pixels.
void draw_pixels_on_screen(bool on);

// True: the game's clipping rectangles are ignored, and nothing is left out for lying outside
// them, so that every frame is drawn whole and a test can compare frames drawn in parts over
// the last one with whole frames.
void draw_unclipped(bool on);

// Called by the simulated flip.
void drawn_flip(long flip);
