// The recorder behind drawn.h: link-time wrappers of Allegro's drawing calls (-Wl,--wrap).
#include "harness/drawn.h"

#include "harness/sim.h"

#include <cmath>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <unordered_set>

extern "C" {
// With --wrap, each __real_ name links to Allegro's own function. Every wrapper below records the
// call first and then passes it on.
void __real_al_set_clipping_rectangle(int x, int y, int width, int height);
void __real_al_draw_text(const ALLEGRO_FONT* font, ALLEGRO_COLOR color, float x, float y, int flags, const char* text);
void __real_al_draw_bitmap(ALLEGRO_BITMAP* bitmap, float dx, float dy, int flags);
void __real_al_draw_bitmap_region(ALLEGRO_BITMAP* bitmap, float sx, float sy, float sw, float sh, float dx, float dy,
                                  int flags);
void __real_al_draw_scaled_bitmap(ALLEGRO_BITMAP* bitmap, float sx, float sy, float sw, float sh, float dx, float dy,
                                  float dw, float dh, int flags);
void __real_al_draw_tinted_scaled_bitmap(ALLEGRO_BITMAP* bitmap, ALLEGRO_COLOR tint, float sx, float sy, float sw,
                                         float sh, float dx, float dy, float dw, float dh, int flags);
}

namespace {
// frame_ holds every call since the last flip. last_frame_ holds the last flipped frame that drew
// anything. ever_ holds the first call with each fingerprint.
std::vector<Drawn> frame_, last_frame_, ever_;
std::unordered_set<uint64_t> seen_;  // fingerprints of the distinct calls in ever_
// The count of flips so far, stamped into each record.
long flip_ = 0;
// False lets only a draw onto a 1 x 1 screen skip its pixels.
bool pixels_ = true;
bool unclipped_ = false;  // see draw_unclipped

// Allegro colour parts are floats from 0 to 1. They are rounded to 0..255, so 0.5 gives
// lround(127.5) = 128.
int byte_of(float c) { return (int)std::lround(c * 255.0f); }

// Only the simulated screen counts. A draw into any other bitmap, or with no target at all, is off
// screen.
bool to_screen() {
    ALLEGRO_BITMAP* target = al_get_target_bitmap();
    return target && target == sim_screen();
}

// The pixels are skipped only where nobody reads them: a 1 x 1 screen when the test said so.
bool draw_it(bool screen) {
    // Skips only a draw to the screen while pixels are off, the screen exists and it is 1 pixel
    // wide. Any other target always gets its pixels.
    return pixels_ || !screen || !sim_screen() || al_get_bitmap_width(sim_screen()) > 1;
}

// FNV-1a over what tells two calls apart; a whole game draws a few thousand distinct ones.
uint64_t fingerprint(const Drawn& d) {
    // The 64-bit FNV-1a offset basis; the multiplier in mix is the matching FNV prime.
    uint64_t h = 1469598103934665603ull;
    auto mix = [&h](const void* p, size_t n) {
        const unsigned char* b = static_cast<const unsigned char*>(p);
        for (size_t i = 0; i < n; i++) h = (h ^ b[i]) * 1099511628211ull;
    };
    // A call is identified by the font pointer for a text and the source bitmap pointer for a
    // bitmap, so the same region of two different bitmaps hashes differently.
    const void* what = d.is_text ? (const void*)d.font : (const void*)d.source;
    float place[8] = {d.sx, d.sy, d.sw, d.sh, d.x, d.y, d.w, d.h};
    // flip is left out, so a call repeated in later frames keeps one fingerprint, and ever_ stores
    // it once.
    int rest[7] = {d.is_text, d.flags, d.r, d.g, d.b, d.a, d.on_screen};
    mix(&what, sizeof what);
    mix(place, sizeof place);
    mix(rest, sizeof rest);
    // Mixed last; an empty text adds nothing.
    mix(d.text.data(), d.text.size());
    return h;
}

// Taken by value so that on_screen and flip can be stamped. frame_ keeps repeats, while ever_ gets
// a call only when the insert finds a new fingerprint.
void record(Drawn d) {
    d.on_screen = to_screen();
    d.flip = flip_;
    frame_.push_back(d);
    if (seen_.insert(fingerprint(d)).second) ever_.push_back(d);
}

// Puts every kind of bitmap call into one record: sw and sh give the source size, w and h the
// drawn size. Callers without a tint pass opaque white, so r, g, b and a are all 255.
Drawn bitmap_call(ALLEGRO_BITMAP* source, float sx, float sy, float sw, float sh, float dx, float dy, float dw,
                  float dh, int flags, ALLEGRO_COLOR tint) {
    Drawn d{};
    d.is_text = false;
    d.source = source;
    d.sx = sx; d.sy = sy; d.sw = sw; d.sh = sh;
    d.x = dx; d.y = dy; d.w = dw; d.h = dh;
    d.flags = flags;
    d.r = byte_of(tint.r); d.g = byte_of(tint.g); d.b = byte_of(tint.b); d.a = byte_of(tint.a);
    return d;
}
}  // namespace

extern "C" {
// A null text is recorded as "" but is passed to Allegro unchanged. on_screen is read back from
// frame_.back(), because record stamps only its own copy.
void __wrap_al_draw_text(const ALLEGRO_FONT* font, ALLEGRO_COLOR color, float x, float y, int flags, const char* text) {
    Drawn d{};
    d.is_text = true;
    d.text = text ? text : "";
    d.font = font;
    d.x = x; d.y = y;
    d.flags = flags;
    d.r = byte_of(color.r); d.g = byte_of(color.g); d.b = byte_of(color.b); d.a = byte_of(color.a);
    record(d);
    if (draw_it(frame_.back().on_screen)) __real_al_draw_text(font, color, x, y, flags, text);
}

// area_shown (core/redraw.h) by its linker name
bool __real__Z10area_shownffff(float x, float y, float w, float h);
// Wraps the game's area_shown under its mangled name. While unclipped, every area counts as shown,
// so no part of the frame is skipped.
bool __wrap__Z10area_shownffff(float x, float y, float w, float h) {
    return unclipped_ || __real__Z10area_shownffff(x, y, w, h);
}

// While unclipped, any clipping request becomes the whole target bitmap, so partial redraws paint
// everything. With no target, the request passes through unchanged.
void __wrap_al_set_clipping_rectangle(int x, int y, int width, int height) {
    ALLEGRO_BITMAP* target = al_get_target_bitmap();
    if (unclipped_ && target) __real_al_set_clipping_rectangle(0, 0, al_get_bitmap_width(target), al_get_bitmap_height(target));
    else __real_al_set_clipping_rectangle(x, y, width, height);
}

void __wrap_al_draw_bitmap(ALLEGRO_BITMAP* bitmap, float dx, float dy, int flags) {
    // A null bitmap is recorded with size 0 and still passed to Allegro.
    float w = bitmap ? al_get_bitmap_width(bitmap) : 0, h = bitmap ? al_get_bitmap_height(bitmap) : 0;
    record(bitmap_call(bitmap, 0, 0, w, h, dx, dy, w, h, flags, al_map_rgba(255, 255, 255, 255)));
    if (draw_it(frame_.back().on_screen)) __real_al_draw_bitmap(bitmap, dx, dy, flags);
}

void __wrap_al_draw_bitmap_region(ALLEGRO_BITMAP* bitmap, float sx, float sy, float sw, float sh, float dx, float dy,
                                  int flags) {
    // Unscaled, so the drawn size is recorded as the region's own size.
    record(bitmap_call(bitmap, sx, sy, sw, sh, dx, dy, sw, sh, flags, al_map_rgba(255, 255, 255, 255)));
    if (draw_it(frame_.back().on_screen)) __real_al_draw_bitmap_region(bitmap, sx, sy, sw, sh, dx, dy, flags);
}

void __wrap_al_draw_scaled_bitmap(ALLEGRO_BITMAP* bitmap, float sx, float sy, float sw, float sh, float dx, float dy,
                                  float dw, float dh, int flags) {
    record(bitmap_call(bitmap, sx, sy, sw, sh, dx, dy, dw, dh, flags, al_map_rgba(255, 255, 255, 255)));
    if (draw_it(frame_.back().on_screen)) __real_al_draw_scaled_bitmap(bitmap, sx, sy, sw, sh, dx, dy, dw, dh, flags);
}

void __wrap_al_draw_tinted_scaled_bitmap(ALLEGRO_BITMAP* bitmap, ALLEGRO_COLOR tint, float sx, float sy, float sw,
                                         float sh, float dx, float dy, float dw, float dh, int flags) {
    record(bitmap_call(bitmap, sx, sy, sw, sh, dx, dy, dw, dh, flags, tint));
    if (draw_it(frame_.back().on_screen))
        __real_al_draw_tinted_scaled_bitmap(bitmap, tint, sx, sy, sw, sh, dx, dy, dw, dh, flags);
}
}

// flip_, pixels_ and unclipped_ stay as they are. The test start resets the last two, and the next
// drawn_flip sets flip_.
void forget_drawn() {
    frame_.clear();
    last_frame_.clear();
    ever_.clear();
    seen_.clear();
}

const std::vector<Drawn>& frame_drawn() { return frame_; }
const std::vector<Drawn>& last_frame_drawn() { return last_frame_; }
const std::vector<Drawn>& ever_drawn() { return ever_; }
void draw_pixels_on_screen(bool on) { pixels_ = on; }
void draw_unclipped(bool on) { unclipped_ = on; }

// A flip with nothing drawn since the last one shows that frame again (the back buffer is kept).
void drawn_flip(long flip) {
    // After the swap, frame_ holds the older frame, and the clear below drops it. An empty frame_
    // leaves last_frame_ untouched.
    if (!frame_.empty()) last_frame_.swap(frame_);
    frame_.clear();
    flip_ = flip;
}

// A text counts only if it matches exactly and every condition given holds, where -1 means any.
// With x 100 and slack 3, x 102.5 counts but 103.5 does not. Colour is checked only when r is
// given; then r, g and b must each lie within colour_slack, and alpha is never compared.
int count_texts(const std::vector<Drawn>& list, const TextQuery& q) {
    int n = 0;
    for (const Drawn& d : list) {
        if (!d.is_text || (q.screen_only && !d.on_screen) || d.text != q.text) continue;
        if (q.x >= 0 && std::fabs(d.x - q.x) > q.slack) continue;
        if (q.y >= 0 && std::fabs(d.y - q.y) > q.slack) continue;
        if (q.r >= 0 && (std::abs(d.r - q.r) > q.colour_slack || std::abs(d.g - q.g) > q.colour_slack ||
                         std::abs(d.b - q.b) > q.colour_slack))
            continue;
        n++;
    }
    return n;
}

// Uses TextQuery's defaults: on the screen only, 3 pixels of slack, and an exact colour when one
// is given.
bool shown(const std::vector<Drawn>& list, const std::string& text, float x, float y, int r, int g, int b) {
    TextQuery q;
    q.text = text; q.x = x; q.y = y; q.r = r; q.g = g; q.b = b;
    return count_texts(list, q) > 0;
}

// Only bitmaps drawn on the screen from this exact source pointer count. Each coordinate given
// must match within half a pixel. The source size, the drawn size, the tint and the flags are not
// compared.
int count_bitmaps(const std::vector<Drawn>& list, const ALLEGRO_BITMAP* source, float sx, float sy, float x, float y) {
    int n = 0;
    for (const Drawn& d : list) {
        if (d.is_text || !d.on_screen || d.source != source) continue;
        if ((sx >= 0 && std::fabs(d.sx - sx) > 0.5f) || (sy >= 0 && std::fabs(d.sy - sy) > 0.5f)) continue;
        if ((x >= 0 && std::fabs(d.x - x) > 0.5f) || (y >= 0 && std::fabs(d.y - y) > 0.5f)) continue;
        n++;
    }
    return n;
}

// On-screen texts in the order drawn, with any repeats.
std::vector<std::string> texts_in(const std::vector<Drawn>& list) {
    std::vector<std::string> texts;
    for (const Drawn& d : list)
        if (d.is_text && d.on_screen) texts.push_back(d.text);
    return texts;
}

// One line for each on-screen text, each starting with a newline, ready to append to a failure
// message. An empty list gives "".
std::string describe(const std::vector<Drawn>& list) {
    std::ostringstream out;
    for (const Drawn& d : list)
        if (d.is_text && d.on_screen)
            out << "\n  \"" << d.text << "\" at " << d.x << "," << d.y << " rgb " << d.r << "," << d.g << "," << d.b;
    return out.str();
}
