// nowe_slowa.txt: one unknown word a line, each word once, however often it is typed.
#include "content/new_words.h"

#include "core/files.h"
#include "core/paths.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

std::FILE* open_new_words() {
    int fd = open(new_words_file().c_str(), O_RDWR | O_APPEND | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (fd < 0) return nullptr;
    std::FILE* file = fdopen(fd, "a+");
    if (!file) close(fd);
    return file;
}

// The file's lines hold the word, a line ended by "\r\n" (edited elsewhere) included.
static bool holds_line(const std::string& text, const std::string& word) {
    for (size_t at = 0; at < text.size();) {
        size_t end = text.find('\n', at);
        if (end == std::string::npos) end = text.size();
        size_t length = end - at;
        if (length > 0 && text[end - 1] == '\r') length--;
        if (text.compare(at, length, word) == 0) return true;
        at = end + 1;
    }
    return false;
}

void note_new_word(std::FILE* file, const std::string& word) {
    if (!file) return;
    int fd = fileno(file);
    // Another copy of the game may note a word at the same moment: one reads and appends at a time.
    while (flock(fd, LOCK_EX) != 0 && errno == EINTR) {
    }
    std::string text;
    char chunk[4096];
    for (ssize_t n; (n = pread(fd, chunk, sizeof chunk, (off_t)text.size())) != 0;) {
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) break;
        text.append(chunk, (size_t)n);
    }
    if (!holds_line(text, word)) {
        // A last line left without its newline (the file edited by hand) is not joined to the word.
        std::string line = (text.empty() || text.back() == '\n' ? "" : "\n") + word + "\n";
        write_whole(fd, line);
    }
    flock(fd, LOCK_UN);
}
