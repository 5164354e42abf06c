// Counting, choosing and loading puzzles.
#include "content/puzzles.h"

#include "core/state.h"

#include <allegro5/allegro.h>

#include <cstdlib>
#include <fstream>
#include <string>

void count_puzzles() {
    std::ifstream file("media/data.txt", std::ios::binary);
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

void load_puzzle(int n) {
    std::string path = "media/obrazki/" + std::to_string(n) + ".jpg";
    ALLEGRO_BITMAP* loaded = al_load_bitmap(path.c_str());
    if (!loaded) loaded = plain_picture();
    if (picture) al_destroy_bitmap(picture);
    picture = loaded;

    // Nothing of the previous deal survives: fields that the catalogue does not give are empty.
    for (std::string& field : puzzle_fields) field.clear();
    std::ifstream file("media/data.txt", std::ios::binary);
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
