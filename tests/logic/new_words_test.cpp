// nowe_slowa.txt: each unknown word once, whatever the file held before, never through a link.
#include "content/new_words.h"
#include "core/paths.h"
#include "harness/sim.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <vector>

TEST(NewWords, EachWordIsKeptOnce) {
    struct Case { const char* before; std::vector<std::string> typed; const char* after; } cases[] = {
        {nullptr, {"zzzz", "zzzz", "kąt", "zzzz", "kąt"}, "zzzz\nkąt\n"},
        {"kąt\n", {"kąt"}, "kąt\n"},
        {"kąt", {"kąt", "zzzz"}, "kąt\nzzzz\n"},              // a last line without its newline
        {"kąty\nkąt\r\n", {"kąt", "ką", "kąty"}, "kąty\nkąt\r\nką\n"},  // whole lines only; a line ended by \r\n
        {"", {"abcd"}, "abcd\n"},
    };
    make_sandbox({});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.before ? c.before : "(no file)");
        std::remove(new_words_file().c_str());
        if (c.before) std::ofstream(new_words_file(), std::ios::binary) << c.before;
        // A turn holds the file open; two turns of two copies may hold it at once.
        std::FILE* first = open_new_words();
        std::FILE* second = open_new_words();
        ASSERT_NE(first, nullptr);
        for (size_t i = 0; i < c.typed.size(); i++) note_new_word(i % 2 ? second : first, c.typed[i]);
        std::fclose(first);
        std::fclose(second);
        EXPECT_EQ(read_text(new_words_file()), c.after);
    }
}

TEST(NewWords, LinkInItsPlaceIsNotWrittenThrough) {
    make_sandbox({});
    std::string victim = std::string(getenv("XDG_DATA_HOME")) + "/victim";
    std::ofstream(victim) << "keep\n";
    ASSERT_EQ(symlink(victim.c_str(), new_words_file().c_str()), 0);
    std::FILE* file = open_new_words();
    note_new_word(file, "zzzz");  // not kept, and the turn goes on
    if (file) std::fclose(file);
    EXPECT_EQ(read_text(victim), "keep\n");
}
