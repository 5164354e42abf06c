// The players' word tool and the game agree on the database: words merged by tools/add-words
// are found by the game's own loader, and the shipped database loads whole.
#include "content/words.h"
#include "core/state.h"
#include "harness/sim.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

static const std::string source_dir = ODSLONA_SOURCE_DIR;

TEST(WordTool, MergedWordsAreFoundByTheGame) {
    make_sandbox({{"domek", "lampa"}});
    std::ofstream("reviewed.txt") << "żółwik\nlampa\nkrzesło\n";
    std::string command = source_dir + "/tools/add-words reviewed.txt media > tool.log 2>&1";
    ASSERT_EQ(std::system(command.c_str()), 0) << read_text("tool.log");
    load_words();
    for (const char* w : {"domek", "lampa", "żółwik", "krzesło"}) EXPECT_TRUE(find_word(w)) << w;
    EXPECT_EQ(word_count, 5);  // four words, then the empty read after the last separator
}

TEST(WordTool, ShippedDatabaseLoadsWholeWithFiveLetterWords) {
    make_sandbox({{}, 13, true});
    load_words();
    EXPECT_GT(word_count, 8000);
    EXPECT_LE(word_count, 8999);
    EXPECT_EQ(words[word_count], "");  // the file ends with a separator
    for (const char* w : {"lampa", "rower", "krzesło", "chleb", "woda"}) EXPECT_TRUE(find_word(w)) << w;
    for (const char* w : {"drewniany", "powoli", "szybko", "czytać"}) EXPECT_FALSE(find_word(w)) << w;
}
