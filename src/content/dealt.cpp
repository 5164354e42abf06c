// Reading and writing the memory of dealt puzzles: one puzzle name a line.
#include "content/dealt.h"

#include "core/paths.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>

int lock_dealt_puzzles() {
    int lock = open((dealt_puzzles_file() + ".lock").c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (lock >= 0 && flock(lock, LOCK_EX) != 0) {
        close(lock);
        return -1;
    }
    return lock;
}

void unlock_dealt_puzzles(int lock) {
    if (lock >= 0) close(lock);  // closing lets the lock go
}

std::vector<std::string> read_dealt_puzzles() {
    std::vector<std::string> names;
    std::ifstream file(dealt_puzzles_file(), std::ios::binary);
    for (std::string line; std::getline(file, line);)
        if (!line.empty()) names.push_back(line);
    return names;
}

void write_dealt_puzzles(const std::vector<std::string>& names) {
    std::string path = dealt_puzzles_file();
    std::string text;
    for (const std::string& name : names) text += name + "\n";
    // A temporary file of this copy's own, so that two games at once never write into one.
    std::string temporary = path + "." + std::to_string(getpid()) + ".tmp";
    int fd = open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return;  // the memory is a kindness: a game without it deals at random
    bool written = write(fd, text.data(), text.size()) == (ssize_t)text.size();
    written = close(fd) == 0 && written;
    if (!written || std::rename(temporary.c_str(), path.c_str()) != 0) std::remove(temporary.c_str());
}
