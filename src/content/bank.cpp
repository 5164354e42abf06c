// The bank file: "123", a space and the amount, no newline. Several copies of the game may run
// at once: each save, under an exclusive lock, reads the amount the file holds now and adds only
// what this copy changed since its last save, so that no copy writes over another's points.
#include "content/bank.h"

#include "core/files.h"
#include "core/paths.h"
#include "core/state.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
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

// The game goes on with 0, but the player's file is kept beside it rather than overwritten.
static bool move_aside(const std::string& path, const char* why) {
    std::string aside = free_aside_name(path);
    if (std::rename(path.c_str(), aside.c_str()) == 0) {
        std::fprintf(stderr, "odslona: the bank file %s %s; it is kept as %s and the bank starts at 0\n",
                     path.c_str(), why, aside.c_str());
        return true;
    }
    keep_unreadable_file = true;
    std::fprintf(stderr, "odslona: the bank file %s %s and cannot be moved aside (%s); the bank starts at 0 "
                 "and the file is left as it is\n", path.c_str(), why, std::strerror(errno));
    return false;
}

enum FileAmount { amount_read, no_amount, file_kept };

// The amount the file holds now. No file, or one moved aside because it holds no amount the game
// can read (a negative one among them), is no_amount; file_kept when it could not be moved.
static FileAmount amount_in_file(const std::string& path, int& amount) {
    FILE* file = std::fopen(path.c_str(), "rb");
    if (!file) {
        struct stat st;
        if (lstat(path.c_str(), &st) != 0) return no_amount;  // not there at all
        return move_aside(path, "cannot be read") ? no_amount : file_kept;  // there, but not for us
    }
    std::string text;
    char chunk[256];
    // A bank file is a dozen bytes; anything beyond a few kilobytes is not one.
    for (size_t n; text.size() < 4096 && (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) text.append(chunk, n);
    bool read_error = std::ferror(file);
    std::fclose(file);

    std::istringstream in(text);
    std::string token;
    long long value;
    // An amount that does not fit the bank's 32 bits, or is below 0, reads as nothing.
    if (!read_error && in >> token >> value && value >= 0 && value <= INT_MAX) {
        amount = (int)value;
        return amount_read;
    }
    return move_aside(path, read_error ? "cannot be read" : "holds no amount the game can read") ? no_amount : file_kept;
}

void load_bank() {
    keep_unreadable_file = said_cannot_write = false;  // read once per run: each run decides anew
    int amount = 0;
    bank_in_file = 0;
    if (amount_in_file(bank_path(), amount) == amount_read) bank = bank_in_file = amount;
}

static void cannot_write(const std::string& path, int error) {
    if (said_cannot_write) return;
    said_cannot_write = true;
    std::fprintf(stderr, "odslona: cannot write the bank file %s (%s); the bank of this session will not be kept\n",
                 path.c_str(), std::strerror(error));
}

// Waits for the lock, which a save holds for a write of a dozen bytes; a copy stopped while
// holding it makes this one give up after about 5 s rather than freeze.
static bool wait_for_lock(int fd) {
    for (int waited = 0;; waited++) {
        if (flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
        if (errno == EINTR) continue;
        if (errno != EWOULDBLOCK) return true;  // a file system without locks: saved as before, unguarded
        if (waited >= 5000) return false;
        usleep(1000);
    }
}

// bank.txt.lock beside the bank, never removed, so that every copy locks the same file. A link
// in its place is not followed but removed; a lock file replaced while this copy waited for it
// is locked again as it stands now.
static int lock_bank(const std::string& path) {
    std::string lock_path = path + ".lock";
    for (int tries = 0; tries < 5; tries++) {
        int fd = open(lock_path.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0 && errno == ELOOP) {
            unlink(lock_path.c_str());
            continue;
        }
        if (fd < 0) return -1;
        if (!wait_for_lock(fd)) {
            close(fd);
            errno = EWOULDBLOCK;
            return -1;
        }
        struct stat held, there;
        if (fstat(fd, &held) == 0 && lstat(lock_path.c_str(), &there) == 0 && held.st_dev == there.st_dev &&
            held.st_ino == there.st_ino)
            return fd;
        close(fd);
    }
    errno = ELOOP;
    return -1;
}

// Written to a file of this copy's own beside the bank, created afresh (never through a link),
// flushed to the disk and renamed over the bank: a crash or a power cut leaves the old amount
// or the new one, never a mixture.
static bool write_amount(const std::string& path, int amount, int& error) {
    std::string temporary = path + ".tmp." + std::to_string(getpid());
    unlink(temporary.c_str());  // left by a copy that had this process number and was killed mid-save
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) {
        error = errno;
        return false;
    }
    std::string text = "123 " + std::to_string(amount);
    bool ok = write_whole(fd, text) && fsync(fd) == 0;
    error = errno;
    if (close(fd) != 0 && ok) {
        ok = false;
        error = errno;
    }
    if (ok && std::rename(temporary.c_str(), path.c_str()) == 0) return true;
    if (ok) error = errno;
    unlink(temporary.c_str());
    return false;
}

// Under the lock: the file's amount now plus this copy's change, never below 0, is shown and
// written (or 0 is written when the payout takes it all). A save that fails keeps the change
// for the next one.
static void settle(bool take_all) {
    if (keep_unreadable_file) return;
    std::string path = bank_path();  // its folders made when missing
    int lock = lock_bank(path);
    if (lock < 0) {
        cannot_write(path, errno);
        return;
    }
    int in_file = 0;
    if (amount_in_file(path, in_file) == file_kept) {
        close(lock);
        return;
    }
    long long total = std::clamp((long long)in_file + bank - bank_in_file, 0LL, (long long)INT_MAX);
    bank = (int)total;
    bank_in_file = in_file;
    int written = take_all ? 0 : bank;
    int error = 0;
    if (write_amount(path, written, error)) bank_in_file = written;
    else cannot_write(path, error);
    close(lock);  // lets the next copy in
}

void save_bank() { settle(false); }

void take_whole_bank() { settle(true); }
