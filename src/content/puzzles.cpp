// Counting, choosing and loading puzzles.
#include "content/puzzles.h"

#include "content/answers.h"
#include "content/dealt.h"
#include "content/photos.h"
#include "core/paths.h"
#include "core/state.h"

#include <allegro5/allegro.h>

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

// A catalogue line is known to the memory of dealt puzzles by its source and its password, so that
// mending its hint or answers does not make it new; a line without them goes by its number.
static std::string line_key(const std::string& line, int n) {
    std::string fields[4];
    size_t from = 0;
    for (std::string& field : fields) {
        size_t slash = line.find('/', from);
        if (slash == std::string::npos) return "line " + std::to_string(n);
        field = line.substr(from, slash - from);
        from = slash + 1;
    }
    return fields[0] + "/" + fields[3];
}

void count_puzzles() {
    std::ifstream file(media_file("data.txt"), std::ios::binary);
    std::string line;
    puzzle_keys.clear();
    photo_files.clear();
    // A final newline counts as the start of one more, empty, puzzle.
    while (file && !file.eof()) {
        puzzle_count++;
        std::getline(file, line);
        puzzle_keys.push_back(line_key(line, puzzle_count - 1));
    }
}

static std::string key_of(int n) {
    if (n < (int)puzzle_keys.size()) return puzzle_keys[n];
    return "line " + std::to_string(n);
}

int choose_puzzle() {
    if (puzzle_count <= 0) return used_puzzles[round_number] = 0;
    std::vector<std::string> remembered = read_dealt_puzzles();
    std::set<std::string> seen(remembered.begin(), remembered.end()), catalogue;
    std::vector<int> open, unseen;
    for (int n = 0; n < puzzle_count; n++) {
        catalogue.insert(key_of(n));
        bool closed = std::find(skipped_puzzles.begin(), skipped_puzzles.end(), n) != skipped_puzzles.end();
        for (int k = 0; k < round_number; k++)
            if (used_puzzles[k] == n) closed = true;
        if (closed) continue;
        open.push_back(n);
        if (!seen.count(key_of(n))) unseen.push_back(n);
    }
    std::vector<std::string> kept;
    if (unseen.empty()) {
        // Every puzzle has been seen: the next round of them starts with this game's deals in it.
        for (int k = 0; k < round_number; k++) kept.push_back(key_of(used_puzzles[k]));
        unseen = open;
    } else {
        // Puzzles gone from the catalogue are forgotten; their names would only grow the file.
        for (const std::string& name : remembered)
            if (catalogue.count(name) && std::find(kept.begin(), kept.end(), name) == kept.end()) kept.push_back(name);
    }
    if (unseen.empty())  // fewer puzzles than deals: one already dealt comes again
        for (int n = 0; n < puzzle_count; n++) unseen.push_back(n);
    int n = unseen[std::rand() % unseen.size()];
    used_puzzles[round_number] = n;
    kept.push_back(key_of(n));
    write_dealt_puzzles(kept);
    return n;
}

// A picture that is missing or cannot be decoded leaves the bare background behind the board.
static ALLEGRO_BITMAP* plain_picture() {
    ALLEGRO_BITMAP* plain = al_create_bitmap(560, 400);
    ALLEGRO_BITMAP* target = al_get_target_bitmap();
    al_set_target_bitmap(plain);
    al_draw_bitmap_region(background, 260, 70, 560, 400, 0, 0, 0);
    al_set_target_bitmap(target);
    return plain;
}

// The middle of a picture in the frame's proportions, averaged down (or spread up) to 560 x 400
// pixel by pixel: a photo of any size fills the frame, sharp and undistorted.
static ALLEGRO_BITMAP* fit_to_frame(ALLEGRO_BITMAP* raw) {
    int w = al_get_bitmap_width(raw), h = al_get_bitmap_height(raw);
    double cw = w, ch = h;
    if (w * 400.0 > h * 560.0) cw = h * 560.0 / 400.0;
    else ch = w * 400.0 / 560.0;
    double x0 = (w - cw) / 2, y0 = (h - ch) / 2;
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
    // Source pixels [from, to) under output pixel i of n across a crop of the given start and size.
    auto span = [](int i, int n, double start, double size, int limit, int& from, int& to) {
        from = (int)(start + i * size / n);
        to = (int)(start + (i + 1) * size / n + 0.999);
        if (from > limit - 1) from = limit - 1;
        if (to > limit) to = limit;
        if (to <= from) to = from + 1;
    };
    for (int oy = 0; oy < 400; oy++) {
        int y_from, y_to;
        span(oy, 400, y0, ch, h, y_from, y_to);
        unsigned char* row = (unsigned char*)out->data + (long)oy * out->pitch;
        for (int ox = 0; ox < 560; ox++) {
            int x_from, x_to;
            span(ox, 560, x0, cw, w, x_from, x_to);
            unsigned long sum[3] = {0, 0, 0};
            for (int y = y_from; y < y_to; y++) {
                const unsigned char* p = (const unsigned char*)in->data + (long)y * in->pitch + 4L * x_from;
                for (int x = x_from; x < x_to; x++, p += 4)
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

// Every picture is drawn at 560 x 400: one of another size is fitted to it once, here, so that
// no picture costs more memory, drawing or saving at the display switch than a shipped one.
static ALLEGRO_BITMAP* load_picture(const std::string& path) {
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
    if (raw && (al_get_bitmap_width(raw) != 560 || al_get_bitmap_height(raw) != 400)) {
        fitted = fit_to_frame(raw);
        al_destroy_bitmap(raw);
    }
    al_set_new_bitmap_flags(flags);
    if (fitted) al_convert_bitmap(fitted);  // to the display's kind of bitmap, like any other picture
    return fitted;
}

void read_puzzle_fields(int n) {
    // Nothing of the previous deal survives: fields that the catalogue does not give are empty.
    for (std::string& field : puzzle_fields) field.clear();
    std::ifstream file(media_file("data.txt"), std::ios::binary);
    std::string rest;
    for (int i = 0; i < puzzle_count && file; i++) {
        if (i != n) {
            std::getline(file, rest);
            continue;
        }
        // Fields run up to the next "/", across line ends when a line has fewer than six.
        for (int k = 0; k < 6 && file; k++) std::getline(file, puzzle_fields[k], '/');
        std::getline(file, rest);
        break;
    }
}

bool load_puzzle(int n) {
    int photo = n - (puzzle_count - (int)photo_files.size());
    ALLEGRO_BITMAP* loaded = nullptr;
    if (photo >= 0) {
        loaded = load_picture(photo_path(photo));
        if (!loaded) {
            std::fprintf(stderr, "odslona: skipped the photo %s: it cannot be read as a picture\n",
                         photo_path(photo).c_str());
            return false;
        }
    } else {
        loaded = load_picture(media_file("obrazki/" + std::to_string(n) + ".jpg"));
        if (!loaded) loaded = plain_picture();
    }
    if (picture) al_destroy_bitmap(picture);
    picture = loaded;
    if (photo >= 0) read_photo_fields(photo);
    else read_puzzle_fields(n);
    return true;
}

void deal_puzzle() {
    // A photo that will not load is left out for the rest of the run and another puzzle is chosen.
    for (;;) {
        int n = choose_puzzle();
        if (load_puzzle(n)) return;
        skipped_puzzles.push_back(n);
    }
}

bool is_right_password(const std::string& text) { return accepts_answer(text); }
