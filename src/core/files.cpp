/*
 * Writes a whole string to a descriptor, retrying interrupted calls and resuming after short
 * writes.
 */
#include "core/files.h"

#include <unistd.h>

#include <cerrno>

bool write_whole(int fd, const std::string& text) {
    for (size_t at = 0; at < text.size();) {
        ssize_t n = write(fd, text.data() + at, text.size() - at);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        at += (size_t)n;
    }
    return true;
}
