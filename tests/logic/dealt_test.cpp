// The memory of dealt puzzles: unseen puzzles first across games, a new round of them once all
// were seen, a catalogue that changed, and a memory file that is a link or cannot be written.
#include "content/dealt.h"
#include "content/puzzles.h"
#include "core/paths.h"
#include "core/state.h"
#include "harness/sim.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <set>
#include <string>
#include <vector>

namespace {

void write_catalogue(const std::vector<std::string>& passwords) {
    std::ofstream data("media/data.txt", std::ios::binary);
    for (size_t i = 0; i < passwords.size(); i++)
        data << (i ? "\n" : "") << "src " << passwords[i] << "/K/H/" << passwords[i] << "/a/b/";
    data.close();
    puzzle_count = 0;
    count_puzzles();
}

std::vector<std::string> catalogue_of(int n, const char* prefix) {
    std::vector<std::string> passwords;
    for (int i = 0; i < n; i++) passwords.push_back(prefix + std::to_string(i));
    return passwords;
}

// The puzzles of one game's 13 deals.
std::vector<int> play_deals() {
    std::vector<int> dealt;
    for (round_number = 0; round_number < 13; round_number++) dealt.push_back(choose_puzzle());
    return dealt;
}

std::set<std::string> remembered() {
    std::vector<std::string> names = read_dealt_puzzles();
    return std::set<std::string>(names.begin(), names.end());
}

}  // namespace

TEST(DealtPuzzles, UnseenPuzzlesComeFirstUntilEveryOneWasSeen) {
    make_sandbox({});
    write_catalogue(catalogue_of(30, "P"));
    std::srand(3);
    std::set<int> seen;
    for (int game = 0; game < 2; game++)
        for (int n : play_deals()) EXPECT_TRUE(seen.insert(n).second) << "game " << game << " dealt " << n << " again";
    EXPECT_EQ(seen.size(), 26u);
    EXPECT_EQ(remembered().size(), 26u);
    // The third game meets the four left first, then a new round of all of them begins.
    std::vector<int> third = play_deals();
    for (int k = 0; k < 4; k++) EXPECT_FALSE(seen.count(third[k])) << "deal " << k;
    EXPECT_EQ(std::set<int>(third.begin(), third.end()).size(), 13u);  // still no repeat within the game
    EXPECT_EQ(remembered().size(), 13u);  // the new round begins with the whole third game in it
}

TEST(DealtPuzzles, AChangedCatalogueKeepsWhatItStillHolds) {
    make_sandbox({});
    write_catalogue(catalogue_of(20, "A"));
    std::srand(5);
    std::vector<int> first = play_deals();
    // Seven puzzles gone, seven new ones, and the kept ones moved to other lines.
    std::vector<std::string> changed = catalogue_of(7, "NEW");
    for (int i = 19; i >= 7; i--) changed.push_back("A" + std::to_string(i));
    write_catalogue(changed);
    std::set<std::string> earlier;
    for (int n : first) earlier.insert("src A" + std::to_string(n) + "/A" + std::to_string(n));
    for (const std::string& name : remembered()) EXPECT_TRUE(earlier.count(name)) << name;
    std::set<std::string> fresh;  // the new ones and the kept ones not dealt yet
    for (const std::string& p : changed)
        if (!earlier.count("src " + p + "/" + p)) fresh.insert(p);
    std::vector<int> second = play_deals();
    for (size_t k = 0; k < fresh.size(); k++) EXPECT_TRUE(fresh.count(changed[second[k]])) << changed[second[k]];
    for (const std::string& name : remembered()) EXPECT_EQ(name.compare(0, 4, "src "), 0) << name;
    // A memory that names lines beyond a shorter catalogue deals within it.
    write_catalogue(catalogue_of(13, "A"));
    for (int n : play_deals()) EXPECT_LT(n, 13);
}

TEST(DealtPuzzles, WrittenBesideTheFileNeverThroughALink) {
    make_sandbox({});
    write_catalogue(catalogue_of(15, "L"));
    std::string path = dealt_puzzles_file();
    std::ofstream("elsewhere.txt") << "keep me\n";
    ASSERT_EQ(symlink((std::string(getcwd(nullptr, 0)) + "/elsewhere.txt").c_str(), path.c_str()), 0);
    round_number = 0;
    choose_puzzle();
    EXPECT_EQ(read_text("elsewhere.txt"), "keep me\n");
    struct stat st;
    ASSERT_EQ(lstat(path.c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(remembered().size(), 1u);
    // A memory that cannot be written leaves the deals as they were: 13 different puzzles.
    std::ofstream("not a folder") << "";
    setenv("XDG_STATE_HOME", (std::string(getcwd(nullptr, 0)) + "/not a folder").c_str(), 1);
    std::vector<int> dealt = play_deals();
    EXPECT_TRUE(read_dealt_puzzles().empty());
    EXPECT_EQ(std::set<int>(dealt.begin(), dealt.end()).size(), 13u);
}

TEST(DealtPuzzles, TwoCopiesDealingAtOnceLoseNoneOfEachOthersDeals) {
    make_sandbox({});
    write_catalogue(catalogue_of(400, "C"));
    round_number = 0;
    choose_puzzle();  // the folders exist before the two begin
    pid_t other = fork();
    ASSERT_GE(other, 0);
    std::srand(other == 0 ? 11 : 12);
    for (int k = 0; k < 150; k++) choose_puzzle();
    if (other == 0) _exit(0);
    int status = 0;
    waitpid(other, &status, 0);
    EXPECT_EQ(remembered().size(), 301u);  // every deal of both, each a puzzle the other had not dealt
}
