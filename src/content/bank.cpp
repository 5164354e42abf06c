// The bank file: "123", a space and the amount, no newline.
#include "content/bank.h"

#include "core/paths.h"
#include "core/state.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <sstream>

// Set when a bank file that could not be read could not be moved aside either: it is then
// never written over, so that the player's amount can still be recovered by hand.
static bool keep_unreadable_file = false;
// A folder the bank cannot be written to is said once per run: the bank is saved often.
static bool said_cannot_write = false;

std::string bank_path() { return bank_file(); }

// bank.txt.unreadable, or .unreadable.1, .2 ... when an earlier one is already there.
static std::string free_aside_name(const std::string& path) {
    std::string name = path + ".unreadable";
    struct stat st;
    for (int k = 1; lstat(name.c_str(), &st) == 0; k++) name = path + ".unreadable." + std::to_string(k);
    return name;
}

// The game starts with 0, but the player's file is kept beside it rather than overwritten.
static void move_aside(const std::string& path, const char* why) {
    std::string aside = free_aside_name(path);
    if (std::rename(path.c_str(), aside.c_str()) == 0) {
        std::fprintf(stderr, "odslona: the bank file %s %s; it is kept as %s and the bank starts at 0\n",
                     path.c_str(), why, aside.c_str());
        return;
    }
    keep_unreadable_file = true;
    std::fprintf(stderr, "odslona: the bank file %s %s and cannot be moved aside (%s); the bank starts at 0 "
                 "and the file is left as it is\n", path.c_str(), why, std::strerror(errno));
}

void load_bank() {
    keep_unreadable_file = said_cannot_write = false;  // read once per run: each run decides anew
    std::string path = bank_path();
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        struct stat st;
        if (lstat(path.c_str(), &st) == 0) move_aside(path, "cannot be read");  // there, but not for us
        return;
    }
    std::string text;
    char chunk[256];
    // A bank file is a dozen bytes; anything beyond a few kilobytes is not one.
    for (size_t n; text.size() < 4096 && (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) text.append(chunk, n);
    bool read_error = std::ferror(file);
    std::fclose(file);

    std::istringstream in(text);
    std::string token;
    long long amount;
    // An amount that does not fit the bank's 32 bits reads as nothing, like a missing one.
    if (!read_error && in >> token >> amount && amount >= INT_MIN && amount <= INT_MAX) {
        bank = (int)amount;
        return;
    }
    move_aside(path, read_error ? "cannot be read" : "holds no amount the game can read");
}

static void cannot_write(const std::string& path, int error) {
    if (said_cannot_write) return;
    said_cannot_write = true;
    std::fprintf(stderr, "odslona: cannot write the bank file %s (%s); the bank of this session will not be kept\n",
                 path.c_str(), std::strerror(error));
}

void save_bank() {
    if (keep_unreadable_file) return;
    std::string path = bank_path();  // its folders made when missing
    // Written beside the file and renamed over it, so a crash leaves the old amount or the new one;
    // flushed to the disk first, so that a power cut does too.
    std::string temporary = path + ".tmp";
    FILE* file = std::fopen(temporary.c_str(), "w");
    if (!file) {
        cannot_write(path, errno);
        return;
    }
    bool written = std::fprintf(file, "123 %d", bank) > 0 && std::fflush(file) == 0 && fsync(fileno(file)) == 0;
    int error = errno;
    if (std::fclose(file) != 0 && written) {
        written = false;
        error = errno;
    }
    if (written && std::rename(temporary.c_str(), path.c_str()) == 0) return;
    if (written) error = errno;
    std::remove(temporary.c_str());
    cannot_write(path, error);
}
