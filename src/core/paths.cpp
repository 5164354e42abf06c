// Where the game reads its media and where it writes its own files. Every answer is worked
// out afresh from the current folder and the environment, so it follows them.
#include "core/paths.h"

#include "core/state.h"

#include <sys/stat.h>

#include <cstdlib>

#ifndef ODSLONA_INSTALLED_DATA
#define ODSLONA_INSTALLED_DATA "/usr/share/odslona"
#endif

static bool is_file(const std::string& path) {
    struct stat s;
    return stat(path.c_str(), &s) == 0 && S_ISREG(s.st_mode);
}

// A folder named media/ with none of the game's files (someone's photos, say) is not ours.
bool portable_folder() {
    if (!data_option.empty()) return false;
    return is_file("media/elecc.png") || is_file("media/bazaH.txt") || is_file("media/data.txt");
}

std::string media_folder() {
    if (!data_option.empty()) return data_option;
    if (portable_folder()) return "media";
    const char* data = std::getenv("ODSLONA_DATA");
    if (data && *data) return data;
    return ODSLONA_INSTALLED_DATA;
}

std::string media_file(const std::string& name) { return media_folder() + "/" + name; }

bool media_found() { return is_file(media_file("elecc.png")); }

// $XDG_..._HOME when it is an absolute path (a relative one is to be ignored), else
// ~/<fallback>; with neither, the current folder.
static std::string user_folder(const char* variable, const char* fallback) {
    const char* xdg = std::getenv(variable);
    if (xdg && xdg[0] == '/') return std::string(xdg) + "/odslona/";
    const char* home = std::getenv("HOME");
    if (home && *home) return std::string(home) + "/" + fallback + "/odslona/";
    return "";
}

// mkdir -p of the folders above a file; a failure shows later, when the file cannot be opened.
static void make_parent_folders(const std::string& path) {
    for (size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
        mkdir(path.substr(0, slash).c_str(), 0755);
}

static std::string written(const std::string& path) {
    make_parent_folders(path);
    return path;
}

std::string plain_words_file() {
    if (portable_folder()) return "media/pxx.txt";
    return written(user_folder("XDG_CACHE_HOME", ".cache") + "pxx.txt");
}

std::string picture_file() {
    if (portable_folder()) return "pic.png";
    return written(user_folder("XDG_CACHE_HOME", ".cache") + "pic.png");
}

std::string new_words_file() {
    if (portable_folder()) return "nowe_slowa.txt";
    return written(user_folder("XDG_DATA_HOME", ".local/share") + "nowe_slowa.txt");
}

std::string bank_file() { return written(user_folder("XDG_DATA_HOME", ".local/share") + "bank.txt"); }

// Read at every start: only a save makes the folders, so a game never played leaves none behind.
std::string settings_file(bool make_folders) {
    std::string path = user_folder("XDG_CONFIG_HOME", ".config") + "settings.ini";
    return make_folders ? written(path) : path;
}

std::string dealt_puzzles_file() { return written(user_folder("XDG_STATE_HOME", ".local/state") + "dealt.txt"); }

std::string photos_folder() { return written(user_folder("XDG_DATA_HOME", ".local/share") + "zdjecia/"); }
