// Counting, choosing and loading puzzles.
#include "content/puzzles.h"

#include "content/answers.h"

#include "core/paths.h"
#include "core/state.h"

#include <allegro5/allegro.h>

#include <cstdlib>
#include <fstream>
#include <string>

void count_puzzles() {
    std::ifstream file(media_file("data.txt"), std::ios::binary);
    std::string line;
    // A final newline counts as the start of one more, empty, puzzle.
    while (file && !file.eof()) {
        puzzle_count++;
        std::getline(file, line);
    }
}

int choose_puzzle() {
    for (;;) {
        int n = std::rand() % puzzle_count;
        used_puzzles[round_number] = n;
        bool dealt_before = false;
        for (int k = 0; k < round_number; k++)
            if (used_puzzles[k] == n) dealt_before = true;
        if (!dealt_before) return n;
    }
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

// The picture is drawn at 560 x 400; one larger than that is scaled down to it once, here, so
// that no picture costs more memory, drawing or saving at the display switch than a shipped one.
static ALLEGRO_BITMAP* load_picture(const std::string& path) {
    int flags = al_get_new_bitmap_flags();
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    ALLEGRO_BITMAP* raw = al_load_bitmap(path.c_str());
    al_set_new_bitmap_flags(flags);
    if (!raw) return nullptr;
    int w = al_get_bitmap_width(raw), h = al_get_bitmap_height(raw);
    if (w <= 560 && h <= 400) {
        al_convert_bitmap(raw);  // to the display's kind of bitmap, like any other picture
        return raw;
    }
    ALLEGRO_BITMAP* fitted = al_create_bitmap(560, 400);
    if (fitted) {
        ALLEGRO_BITMAP* target = al_get_target_bitmap();
        al_set_target_bitmap(fitted);
        al_draw_scaled_bitmap(raw, 0, 0, w, h, 0, 0, 560, 400, 0);
        al_set_target_bitmap(target);
    }
    al_destroy_bitmap(raw);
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

void load_puzzle(int n) {
    std::string path = media_file("obrazki/" + std::to_string(n) + ".jpg");
    ALLEGRO_BITMAP* loaded = load_picture(path);
    if (!loaded) loaded = plain_picture();
    if (picture) al_destroy_bitmap(picture);
    picture = loaded;
    read_puzzle_fields(n);
}

bool is_right_password(const std::string& text) { return accepts_answer(text); }
