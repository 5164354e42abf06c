// Finding the family's photos and making puzzles of them.
#include "content/photos.h"

#include "core/paths.h"
#include "core/state.h"

#include <allegro5/allegro_font.h>

#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <vector>

namespace {

const char* const polish_small[] = {"ą", "ć", "ę", "ł", "ń", "ó", "ś", "ź", "ż"};
const char* const polish_capital[] = {"Ą", "Ć", "Ę", "Ł", "Ń", "Ó", "Ś", "Ź", "Ż"};

// The length of the Polish letter at text[i] (2), or 0; small tells which case it is.
int polish_at(const std::string& text, size_t i, int& which, bool& small) {
    for (int k = 0; k < 9; k++)
        for (bool s : {true, false}) {
            const char* letter = s ? polish_small[k] : polish_capital[k];
            if (text.compare(i, 2, letter) == 0) {
                which = k;
                small = s;
                return 2;
            }
        }
    return 0;
}

// Upper case for the top line, as the catalogue shows its passwords: "domek nad jeziorem" as
// "DOMEK NAD JEZIOREM".
std::string capitals(const std::string& name) {
    std::string out;
    for (size_t i = 0; i < name.size();) {
        int which;
        bool small;
        if (polish_at(name, i, which, small)) {
            out += polish_capital[which];
            i += 2;
        } else {
            char c = name[i++];
            out += (c >= 'a' && c <= 'z') ? (char)(c - 'a' + 'A') : c;
        }
    }
    return out;
}

// The name as a player types it: small letters, a space for each hyphen.
std::string as_typed(const std::string& name) {
    std::string out;
    for (size_t i = 0; i < name.size();) {
        int which;
        bool small;
        if (polish_at(name, i, which, small)) {
            out += polish_small[which];
            i += 2;
        } else {
            char c = name[i++];
            out += c == '-' ? ' ' : (c >= 'A' && c <= 'Z') ? (char)(c - 'A' + 'a') : c;
        }
    }
    return out;
}

// Whether the password field, which ends at x 832 and leaves room for the cursor, holds the name.
bool fits_the_password_field(const std::string& name) {
    if (!font_regular_40) return true;
    std::string typed = as_typed(name);
    return 265 + al_get_text_width(font_regular_40, typed.c_str()) + al_get_text_width(font_regular_40, "_") <= 832;
}

std::string lower(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = (char)(c - 'A' + 'a');
    return text;
}

// The picture kinds by their first bytes, whatever the file is called.
bool starts_like_a_picture(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    unsigned char head[8] = {};
    file.read((char*)head, 8);
    if (file.gcount() < 8) return false;
    static const unsigned char png[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
    bool jpeg = head[0] == 0xFF && head[1] == 0xD8 && head[2] == 0xFF;
    return jpeg || std::equal(head, head + 8, png);
}

std::string stem_of(const std::string& file) { return file.substr(0, file.rfind('.')); }

void skip(const std::string& file, const char* why) {
    std::fprintf(stderr, "odslona: skipped the photo %s%s: %s\n", photos_folder().c_str(), file.c_str(), why);
}

}  // namespace

bool is_photo_name(const std::string& name) {
    bool letter = false;
    for (size_t i = 0; i < name.size();) {
        char c = name[i];
        int which;
        bool small;
        if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            letter = true;
            i++;
        } else if (polish_at(name, i, which, small)) {
            letter = true;
            i += 2;
        } else if (c == ' ' || c == '-') {
            i++;
        } else {
            return false;
        }
    }
    return letter;
}

void find_photos() {
    std::string folder = photos_folder();
    std::vector<std::string> found;
    if (DIR* dir = opendir(folder.c_str())) {
        while (dirent* entry = readdir(dir)) {
            std::string file = entry->d_name;
            if (file.empty() || file[0] == '.') continue;
            struct stat st;
            if (stat((folder + file).c_str(), &st) != 0 || !S_ISREG(st.st_mode)) continue;
            size_t dot = file.rfind('.');
            std::string kind = dot == std::string::npos ? "" : lower(file.substr(dot + 1));
            if (kind == "txt") continue;  // a hint
            if (kind != "jpg" && kind != "jpeg" && kind != "png") skip(file, "only JPEG and PNG pictures join the game");
            else if (!is_photo_name(stem_of(file))) skip(file, "its name, the answer, may hold only letters, spaces and hyphens");
            else if (!fits_the_password_field(stem_of(file))) skip(file, "its name, the answer, is too long to type in the password field");
            else if (!starts_like_a_picture(folder + file)) skip(file, "it is not a JPEG or PNG picture");
            else found.push_back(file);
        }
        closedir(dir);
    }
    std::sort(found.begin(), found.end());
    for (const std::string& file : found) {
        photo_files.push_back(file);
        puzzle_keys.push_back("zdjecia/" + file);
        puzzle_count++;
    }
}

std::string photo_path(int photo) { return photos_folder() + photo_files[photo]; }

void read_photo_fields(int photo) {
    const std::string& file = photo_files[photo];
    std::string name = stem_of(file), hint;
    std::ifstream text(photos_folder() + name + ".txt", std::ios::binary);
    std::getline(text, hint);
    // One line of the family's own words; the top line shrinks or wraps what is too wide for it.
    if (hint.compare(0, 3, "\xEF\xBB\xBF") == 0) hint.erase(0, 3);  // a byte-order mark some editors write
    while (!hint.empty() && (hint.back() == '\r' || hint.back() == ' ' || hint.back() == '\t')) hint.pop_back();
    size_t first = hint.find_first_not_of(" \t");
    hint = first == std::string::npos ? "" : hint.substr(first);
    if (hint.size() > 200) {
        hint.resize(200);
        while (!hint.empty() && ((unsigned char)hint.back() & 0xC0) == 0x80) hint.pop_back();
        if (!hint.empty() && (unsigned char)hint.back() >= 0xC0) hint.pop_back();
    }
    if (hint.empty()) hint = "Kto lub co jest na zdjęciu?";
    puzzle_fields[0] = "zdjecia/" + file;
    puzzle_fields[1] = "Nasze zdjęcia";
    puzzle_fields[2] = hint;
    puzzle_fields[3] = capitals(name);
    puzzle_fields[4] = name;
    puzzle_fields[5] = "";
}
