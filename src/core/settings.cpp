// settings.ini: read once at start-up, written back whole when a setting changes.
#include "core/settings.h"

#include "core/paths.h"
#include "core/state.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <vector>

namespace {

// The five keys the file owns; their positions are the indices value_of and the written flags in
// save_settings use, so players is 0 and window is 4.
const char* const keys[5] = {"players", "turn_time", "sound", "fullscreen", "window"};
// The limit counts characters, not bytes, because valid_player_name steps through the name with
// next_char.
const int max_name_letters = 12;
const long max_file_bytes = 64 * 1024;  // a settings file is a few lines; anything bigger is not ours

std::string trimmed(const std::string& s) {
    // Only spaces, tabs and carriage returns are stripped, so a line saved with CRLF endings loses
    // its CR here; an all-blank string makes a npos and gives an empty result.
    size_t a = s.find_first_not_of(" \t\r"), b = s.find_last_not_of(" \t\r");
    return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

std::string lower(std::string s) {
    for (char& c : s)
        if (c >= 'A' && c <= 'Z') c = (char)(c - 'A' + 'a');
    return s;
}

// The key of a `key = value` line, lower case; empty for comments, blanks and section heads.
std::string key_of(const std::string& line, std::string* value = nullptr) {
    std::string t = trimmed(line);
    // Each of these lines yields an empty key, so load_settings passes over it and save_settings
    // copies it unchanged.
    if (t.empty() || t[0] == '#' || t[0] == ';' || t[0] == '[') return "";
    size_t eq = t.find('=');
    // Without '=', substr(0, npos) takes the whole line as the key and the value is empty;
    // load_settings then reports the line as not a key = value line.
    if (value) *value = eq == std::string::npos ? "" : trimmed(t.substr(eq + 1));
    return lower(trimmed(t.substr(0, eq)));
}

// Next UTF-8 character of s from i; 0 for a broken sequence.
int next_char(const std::string& s, size_t& i) {
    // Only one- and two-byte sequences are decoded; the lead byte of a longer sequence, or a stray
    // continuation byte, skips the continuation bytes after it and yields 0, which
    // player_name_character rejects.
    unsigned char c = (unsigned char)s[i++];
    if (c < 0x80) return c;
    if ((c & 0xE0) == 0xC0 && i < s.size() && ((unsigned char)s[i] & 0xC0) == 0x80)
        return ((c & 0x1F) << 6) | ((unsigned char)s[i++] & 0x3F);
    while (i < s.size() && ((unsigned char)s[i] & 0xC0) == 0x80) i++;
    return 0;
}

bool read_players(const std::string& value, std::string names[3], int& count) {
    count = 0;
    std::stringstream list(value);
    std::string name;
    // getline drops a final empty piece, so "Ala," leaves the loop with one name and the back()
    // check on return catches the trailing comma; an empty piece inside, as in "Ala,,Ola", fails
    // valid_player_name, and a fourth name fails at count == 3.
    while (std::getline(list, name, ',')) {
        name = trimmed(name);
        if (count == 3 || !valid_player_name(name)) return false;
        names[count++] = name;
    }
    // value.back() needs a non-empty value; apply checks for that before calling.
    return count >= 1 && value.back() != ',';
}

bool read_window(const std::string& value, int& w, int& h) {
    int used = 0;
    char x = 0;
    // %n stores how many characters were read; comparing it with the size rejects trailing text,
    // so "1024x768px" fails while "1024x768" gives used 8.
    if (std::sscanf(value.c_str(), "%d%c%d%n", &w, &x, &h, &used) != 3 || (x != 'x' && x != 'X')) return false;
    // Smaller than a quarter of the scene or larger than any screen is a slip of the pen.
    return used == (int)value.size() && w >= 256 && h >= 192 && w <= 16384 && h <= 16384;
}

// Applies one known key; false when its value is wrong. The message tells what the game uses.
bool apply(const std::string& key, const std::string& value, std::string& expected) {
    // Words are compared in lower case, so "ON" or "Yes" pass; players get the value as written,
    // so names keep their case.
    std::string v = lower(value);
    if (key == "players") {
        std::string names[3];
        int count = 0;
        expected = "one to three names of up to 12 letters, between commas; the game uses gr.A, gr.B, gr.C";
        // The globals change only after the whole value has passed, so a wrong line leaves the
        // value set before it.
        if (value.empty() || !read_players(value, names, count)) return false;
        // Slots past count get their start names: "Ala, Ola" gives Ala, Ola, gr.C with
        // player_count 2.
        for (int i = 0; i < 3; i++) player_names[i] = i < count ? names[i] : std::string("gr.") + (char)('A' + i);
        player_count = count;
    } else if (key == "turn_time") {
        expected = "normal, long or longest; the game uses normal";
        // Tries each setting from normal to longest against its word; the comma expression stores
        // the match and returns true.
        for (int s = turn_time_normal; s <= turn_time_longest; s++)
            if (v == turn_time_word(s)) return turn_time_setting = s, true;
        return false;
    } else if (key == "sound") {
        expected = "on or off; the game uses on";
        if (v != "on" && v != "off") return false;
        sound_setting = v == "on";
    } else if (key == "fullscreen") {
        expected = "yes or no; the game uses no";
        if (v != "yes" && v != "no") return false;
        fullscreen_setting = v == "yes";
    } else {
        expected = "WIDTHxHEIGHT, such as 1024x768; the game uses 1024x768";
        int w = 0, h = 0;
        if (!read_window(v, w, h)) return false;
        window_width = w;
        window_height = h;
    }
    return true;
}

bool known(const std::string& key) {
    for (const char* k : keys)
        if (key == k) return true;
    return false;
}

// k follows the order of keys, and each value is written in a form apply reads back.
std::string value_of(int k) {
    switch (k) {
    case 0: {
        std::string list = player_names[0];
        // Only the first player_count names are listed, so slots holding start names are not
        // saved.
        for (int i = 1; i < player_count && i < 3; i++) list += ", " + player_names[i];
        return list;
    }
    case 1: return turn_time_word(turn_time_setting);
    case 2: return sound_setting ? "on" : "off";
    case 3: return fullscreen_setting ? "yes" : "no";
    default: return std::to_string(window_width) + "x" + std::to_string(window_height);
    }
}

enum { file_missing, file_read, file_unreadable };

// The file's lines, or why there are none.
int read_lines(const std::string& path, std::vector<std::string>& lines, std::string& why) {
    struct stat st;
    // Only ENOENT counts as missing; any other stat failure is reported with errno's text.
    if (stat(path.c_str(), &st) != 0) {
        if (errno == ENOENT) return file_missing;
        why = std::strerror(errno);
        return file_unreadable;
    }
    // Checked before opening, so a directory or an oversized file is refused without being read.
    if (!S_ISREG(st.st_mode)) return why = "not a plain file", file_unreadable;
    if (st.st_size > max_file_bytes) return why = "larger than 64 KiB", file_unreadable;
    std::ifstream file(path, std::ios::binary);
    if (!file) return why = std::strerror(errno), file_unreadable;
    std::string line;
    while (std::getline(file, line)) lines.push_back(line);
    if (file.bad()) return why = "read error", file_unreadable;
    // A byte-order mark from a Windows editor is not part of the first key.
    if (!lines.empty() && lines[0].compare(0, 3, "\xEF\xBB\xBF") == 0) lines[0].erase(0, 3);
    return file_read;
}

}  // namespace

bool player_name_character(int c) {
    static const int polish[18] = {0x105, 0x104, 0x107, 0x106, 0x119, 0x118, 0x142, 0x141, 0x144,
                                   0x143, 0x0F3, 0x0D3, 0x15B, 0x15A, 0x17A, 0x179, 0x17C, 0x17B};
    // ASCII letters, digits and four marks pass directly; the table above holds the other accepted
    // code points in the form next_char returns them.
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    if (c == ' ' || c == '.' || c == '-' || c == '\'') return true;
    for (int p : polish)
        if (c == p) return true;
    return false;
}

bool valid_player_name(const std::string& name) {
    // Spaces at the ends are refused, so a name has spaces only inside it.
    if (name.empty() || name.front() == ' ' || name.back() == ' ') return false;
    size_t i = 0;
    int count = 0;
    while (i < name.size()) {
        if (!player_name_character(next_char(name, i))) return false;
        count++;
    }
    // A name of 12 two-byte letters, 24 bytes, still passes.
    return count <= max_name_letters;
}

int name_length(const std::string& name) {
    int count = 0;
    for (unsigned char c : name)
        if ((c & 0xC0) != 0x80) count++;
    return count;
}

void take_game_settings() {
    // These copies stay as they are when player_count or turn_time_setting change later, until the
    // next call.
    players_in_game = player_count;
    turn_time_in_game = turn_time_setting;
}

double turn_time_factor(int setting) {
    // Any value other than long or longest gives the normal factor 1.
    return setting == turn_time_longest ? 2.0 : setting == turn_time_long ? 1.5 : 1.0;
}

// Rounds half up: with turn_time_limit 122, normal gives 19.52 + 0.5, so 20; long 29.28 gives 29;
// longest 39.04 gives 39.
int turn_seconds(int setting) { return (int)(turn_time_limit * 0.16 * turn_time_factor(setting) + 0.5); }

const char* turn_time_word(int setting) {
    return setting == turn_time_longest ? "longest" : setting == turn_time_long ? "long" : "normal";
}

void load_settings() {
    std::string path = settings_file(), why;
    std::vector<std::string> lines;
    // why is set only when read_lines returns file_unreadable.
    int got = read_lines(path, lines, why);
    if (got == file_unreadable)
        std::fprintf(stderr, "odslona: cannot read %s (%s); the game plays with its own settings\n", path.c_str(),
                     why.c_str());
    // A missing file prints nothing and leaves the start values from reset_game_state.
    if (got != file_read) return;
    for (size_t n = 0; n < lines.size(); n++) {
        std::string value, expected, key = key_of(lines[n], &value);
        if (key.empty()) continue;
        const char* where = path.c_str();
        // key_of gives a key even without '=', so the line is tested again here; messages number
        // lines from 1.
        if (trimmed(lines[n]).find('=') == std::string::npos)
            std::fprintf(stderr, "odslona: %s:%zu: not a 'key = value' line; left out\n", where, n + 1);
        else if (!known(key))
            std::fprintf(stderr, "odslona: %s:%zu: unknown setting '%s'; left out\n", where, n + 1, key.c_str());
        else if (!apply(key, value, expected))
            std::fprintf(stderr, "odslona: %s:%zu: wrong %s '%s' (%s)\n", where, n + 1, key.c_str(), value.c_str(),
                         expected.c_str());
    }
}

bool save_settings() {
    std::string path = settings_file(true), why;
    std::vector<std::string> lines;
    // Read afresh: another copy of the game or the player may have written it since the start.
    int got = read_lines(path, lines, why);
    if (got == file_unreadable) {
        std::fprintf(stderr, "odslona: cannot read %s (%s); the settings are not saved over it\n", path.c_str(),
                     why.c_str());
        return false;
    }
    // Only a new file gets this header; an existing file keeps its own lines.
    if (got == file_missing) lines.push_back("# Odsłona's settings; the game writes this file and keeps other lines");
    bool written[5] = {};
    std::string text;
    for (const std::string& line : lines) {
        std::string key = key_of(line);
        int k = 0;
        while (k < 5 && key != keys[k]) k++;
        if (k == 5) {
            text += line + "\n";
        } else if (!written[k]) {  // a key given twice is written once, where it first stood
            text += std::string(keys[k]) + " = " + value_of(k) + "\n";
            written[k] = true;
        }
    }
    // Keys absent from the file are added at its end in the order of keys.
    for (int k = 0; k < 5; k++)
        if (!written[k]) text += std::string(keys[k]) + " = " + value_of(k) + "\n";

    // The temp file beside it, named by this copy alone; the rename replaces a link, never its target.
    std::string temp = path + ".XXXXXX";
    // mkstemp fills in the XXXXXX with unique characters and opens the file, so two copies never
    // share a temp file; it lies in the same directory, so the rename stays on one file system.
    int fd = mkstemp(&temp[0]);
    bool ok = fd >= 0;
    if (ok) {
        // mkstemp creates the file readable by its owner only; this gives the saved file the usual
        // permissions.
        fchmod(fd, 0644);
        ok = write(fd, text.data(), text.size()) == (ssize_t)text.size();
        // fsync and close run even after a failed write, because ok is tested after each call;
        // fsync puts the new text on disk before the rename puts it in place.
        ok = fsync(fd) == 0 && ok;
        ok = close(fd) == 0 && ok;
        ok = ok && std::rename(temp.c_str(), path.c_str()) == 0;
        if (!ok) {
            // unlink may change errno; restoring it keeps the cause of the first failure for the
            // message below.
            int saved = errno;
            unlink(temp.c_str());
            errno = saved;
        }
    }
    if (!ok) std::fprintf(stderr, "odslona: cannot save %s (%s)\n", path.c_str(), std::strerror(errno));
    return ok;
}
