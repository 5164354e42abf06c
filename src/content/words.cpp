// Loading the scrambled word database and looking words up.
#include "content/words.h"

#include "content/bank.h"
#include "content/photos.h"
#include "content/puzzles.h"
#include "core/files.h"
#include "core/paths.h"
#include "core/state.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

void load_content() {
    load_bank();
    load_words();
    count_puzzles();
    find_photos();
}

// The whole file as bytes; ok is false when it cannot be opened or read to its end.
static std::string read_file(const std::string& path, bool& ok) {
    std::string text;
    FILE* file = std::fopen(path.c_str(), "rb");
    ok = file != nullptr;
    if (!file) return text;
    char chunk[4096];
    for (size_t n; (n = std::fread(chunk, 1, sizeof chunk, file)) > 0;) text.append(chunk, n);
    ok = !std::ferror(file);
    std::fclose(file);
    return text;
}

bool is_board_word(const std::string& word) {
    static const char* const polish[] = {"\xC4\x85", "\xC4\x87", "\xC4\x99", "\xC5\x82", "\xC5\x84",
                                         "\xC3\xB3", "\xC5\x9B", "\xC5\xBA", "\xC5\xBC"};
    for (size_t i = 0; i < word.size();) {
        unsigned char c = word[i];
        if (c >= 'a' && c <= 'z') { i++; continue; }
        bool known = false;
        for (const char* p : polish)
            if (word.compare(i, 2, p) == 0) known = true;
        if (!known) return false;
        i += 2;
    }
    return true;
}

// The plain copy is written beside pxx.txt and renamed into place: a link standing there
// is replaced, never followed, and a half-written copy never stands under the real name.
static void write_plain_copy(const std::string& text) {
    std::string target = plain_words_file();
    std::string temporary_path = target + ".tmp";
    const char* temporary = temporary_path.c_str();
    std::remove(temporary);  // a stale copy of a crashed start, or a link put in its place
    int fd = open(temporary, O_WRONLY | O_CREAT | O_EXCL, 0644);
    if (fd < 0) return;
    bool ok = write_whole(fd, text);
    ok = close(fd) == 0 && ok;
    if (!ok || std::rename(temporary, target.c_str()) != 0) std::remove(temporary);
}

void load_words() {
    bool ok;
    std::string line = read_file(media_file("bazaH.txt"), ok);
    line = line.substr(0, line.find('\n'));
    for (char& c : line) c = (char)((unsigned char)c - word_file_offset);

    write_plain_copy(line);
    // The words come from the plain copy; when the media folder is read-only the copy cannot
    // be made, and the decoded text in memory serves instead.
    std::string plain = read_file(plain_words_file(), ok);
    if (!ok || plain != line) plain = line;

    // Each read takes the bytes up to the next "q"; the read that meets the end of the text
    // is counted too and lands in slot word_count, outside the searched range.
    size_t at = 0;
    bool at_end = false;
    while (!at_end && word_count < 8999) {
        size_t q = plain.find('q', at);
        if (q == std::string::npos) {
            words[++word_count] = plain.substr(at);
            at_end = true;
        } else {
            std::string word = plain.substr(at, q - at);
            at = q + 1;
            // A word with a character the board cannot show is skipped, so it is never dealt.
            if (is_board_word(word)) words[++word_count] = word;
        }
    }
}

bool find_word(const std::string& word) {
    for (int i = 0; i < word_count; i++)
        if (words[i] == word) return true;
    return false;
}
