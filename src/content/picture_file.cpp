// Loading a picture file and fitting it to the frame, turned the way its camera was held.
#include "content/picture_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <vector>

namespace {

// The orientation a JPEG's Exif block gives (1 to 8, as a camera writes it), or 1.
int jpeg_orientation(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::vector<unsigned char> head(65536);
    file.read((char*)head.data(), (std::streamsize)head.size());
    size_t size = (size_t)file.gcount();
    if (size < 4 || head[0] != 0xFF || head[1] != 0xD8) return 1;
    // Segments follow the start marker, each FF, a kind and a two-byte length; Exif is an APP1.
    for (size_t at = 2; at + 4 <= size && head[at] == 0xFF;) {
        unsigned kind = head[at + 1];
        size_t length = (size_t)head[at + 2] << 8 | head[at + 3];
        if (kind == 0xDA || length < 2) break;  // the picture's data begins: no Exif before it
        size_t body = at + 4, end = at + 2 + length;
        if (kind == 0xE1 && end <= size && length >= 16 && std::string((const char*)&head[body], 6) == std::string("Exif\0\0", 6)) {
            const unsigned char* tiff = &head[body + 6];
            size_t tiff_size = end - body - 6;
            bool big = tiff[0] == 'M';
            auto number = [&](size_t at, int bytes) -> unsigned long {
                unsigned long v = 0;
                for (int i = 0; i < bytes; i++) v |= (unsigned long)tiff[at + i] << (8 * (big ? bytes - 1 - i : i));
                return v;
            };
            if ((tiff[0] != 'M' && tiff[0] != 'I') || tiff[1] != tiff[0]) return 1;
            unsigned long ifd = number(4, 4);
            if (ifd + 2 > tiff_size) return 1;
            unsigned long entries = number(ifd, 2);
            for (unsigned long e = 0; e < entries && ifd + 2 + 12 * (e + 1) <= tiff_size; e++) {
                size_t entry = ifd + 2 + 12 * e;
                if (number(entry, 2) == 0x0112) {
                    unsigned long value = number(entry + 8, 2);
                    return value >= 1 && value <= 8 ? (int)value : 1;
                }
            }
            return 1;
        }
        at = end;
    }
    return 1;
}

// Where the pixel (x, y) of the picture as it is meant to be seen lies in the stored one of w x h.
void stored_at(int orientation, int x, int y, int w, int h, int& sx, int& sy) {
    switch (orientation) {
        case 2: sx = w - 1 - x, sy = y; break;
        case 3: sx = w - 1 - x, sy = h - 1 - y; break;
        case 4: sx = x, sy = h - 1 - y; break;
        case 5: sx = y, sy = x; break;
        case 6: sx = y, sy = h - 1 - x; break;
        case 7: sx = w - 1 - y, sy = h - 1 - x; break;
        case 8: sx = w - 1 - y, sy = x; break;
        default: sx = x, sy = y;
    }
}

// The middle of the picture as seen, in the frame's proportions, each frame pixel the average of
// the picture's pixels under it: a photo of any size fills the frame, sharp and undistorted.
ALLEGRO_BITMAP* fit_to_frame(ALLEGRO_BITMAP* raw, int orientation) {
    int w = al_get_bitmap_width(raw), h = al_get_bitmap_height(raw);
    bool turned = orientation >= 5;  // a quarter turn: the picture as seen is h wide and w high
    int seen_w = turned ? h : w, seen_h = turned ? w : h;
    double cw = seen_w, ch = seen_h;
    if (seen_w * 400.0 > seen_h * 560.0) cw = seen_h * 560.0 / 400.0;
    else ch = seen_w * 400.0 / 560.0;
    double x0 = (seen_w - cw) / 2, y0 = (seen_h - ch) / 2;
    ALLEGRO_BITMAP* fitted = al_create_bitmap(560, 400);
    if (!fitted) return nullptr;
    ALLEGRO_LOCKED_REGION* in = al_lock_bitmap(raw, ALLEGRO_PIXEL_FORMAT_ABGR_8888_LE, ALLEGRO_LOCK_READONLY);
    ALLEGRO_LOCKED_REGION* out = al_lock_bitmap(fitted, ALLEGRO_PIXEL_FORMAT_ABGR_8888_LE, ALLEGRO_LOCK_WRITEONLY);
    if (!in || !out) {
        if (in) al_unlock_bitmap(raw);
        if (out) al_unlock_bitmap(fitted);
        al_destroy_bitmap(fitted);
        return nullptr;
    }
    // Pixels [from, to) of the picture as seen under frame pixel i of n, across a crop of that start and size.
    auto span = [](int i, int n, double start, double size, int limit, int& from, int& to) {
        from = (int)(start + i * size / n);
        to = (int)(start + (i + 1) * size / n + 0.999);
        if (from > limit - 1) from = limit - 1;
        if (to > limit) to = limit;
        if (to <= from) to = from + 1;
    };
    for (int oy = 0; oy < 400; oy++) {
        int y_from, y_to;
        span(oy, 400, y0, ch, seen_h, y_from, y_to);
        unsigned char* row = (unsigned char*)out->data + (long)oy * out->pitch;
        for (int ox = 0; ox < 560; ox++) {
            int x_from, x_to;
            span(ox, 560, x0, cw, seen_w, x_from, x_to);
            unsigned long sum[3] = {0, 0, 0};
            for (int y = y_from; y < y_to; y++)
                for (int x = x_from; x < x_to; x++) {
                    int sx, sy;
                    stored_at(orientation, x, y, w, h, sx, sy);
                    const unsigned char* p = (const unsigned char*)in->data + (long)sy * in->pitch + 4L * sx;
                    for (int c = 0; c < 3; c++) sum[c] += p[c];
                }
            unsigned long count = (unsigned long)(y_to - y_from) * (x_to - x_from);
            for (int c = 0; c < 3; c++) row[4 * ox + c] = (unsigned char)(sum[c] / count);
            row[4 * ox + 3] = 255;
        }
    }
    al_unlock_bitmap(raw);
    al_unlock_bitmap(fitted);
    return fitted;
}

}  // namespace

// Every picture is drawn at 560 x 400: one of another size is fitted to it once, here, so that
// no picture costs more memory, drawing or saving at the display switch than a shipped one.
ALLEGRO_BITMAP* load_fitted_picture(const std::string& path) {
    int flags = al_get_new_bitmap_flags();
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    // The picture decoders talk on stderr about a broken file; the game names it in one line of its own.
    std::fflush(stderr);
    int kept_stderr = dup(2), nowhere = open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (kept_stderr >= 0 && nowhere >= 0) dup2(nowhere, 2);
    ALLEGRO_BITMAP* raw = al_load_bitmap(path.c_str());
    std::fflush(stderr);
    if (kept_stderr >= 0) {
        dup2(kept_stderr, 2);
        close(kept_stderr);
    }
    if (nowhere >= 0) close(nowhere);
    ALLEGRO_BITMAP* fitted = raw;
    int orientation = raw ? jpeg_orientation(path) : 1;
    if (raw && (orientation != 1 || al_get_bitmap_width(raw) != 560 || al_get_bitmap_height(raw) != 400)) {
        fitted = fit_to_frame(raw, orientation);
        al_destroy_bitmap(raw);
    }
    al_set_new_bitmap_flags(flags);
    if (fitted) al_convert_bitmap(fitted);  // to the display's kind of bitmap, like any other picture
    return fitted;
}
