// Counting, choosing and loading puzzles.
#include "content/puzzles.h"

#include "content/answers.h"
#include "content/dealt.h"
#include "content/photos.h"
#include "content/picture_file.h"
#include "core/paths.h"
#include "core/state.h"

#include <allegro5/allegro.h>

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
    int lock = lock_dealt_puzzles();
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
    unlock_dealt_puzzles(lock);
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
        loaded = load_fitted_picture(photo_path(photo));
        if (!loaded) {
            std::fprintf(stderr, "odslona: skipped the photo %s: it cannot be read as a picture\n",
                         photo_path(photo).c_str());
            return false;
        }
    } else {
        loaded = load_fitted_picture(media_file("obrazki/" + std::to_string(n) + ".jpg"));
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
