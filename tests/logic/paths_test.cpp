// Where the game reads and writes: a portable folder as it is, otherwise the media from
// --data, $ODSLONA_DATA or the installed folder and the written files in the XDG folders.
#include "core/paths.h"
#include "shell/display.h"
#include "core/state.h"
#include "harness/sim.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <string>

static bool is_folder(const std::string& path) {
    struct stat s;
    return stat(path.c_str(), &s) == 0 && S_ISDIR(s.st_mode);
}

// Each test leaves the environment as it found it, for the tests after it in the process.
class Paths : public ::testing::Test {
    std::string saved[4];
    bool had[4] = {};
    const char* names[4] = {"HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME", "ODSLONA_DATA"};

  protected:
    void SetUp() override {
        for (int i = 0; i < 4; i++)
            if (const char* v = std::getenv(names[i])) had[i] = true, saved[i] = v;
    }
    void TearDown() override {
        for (int i = 0; i < 4; i++)
            had[i] ? setenv(names[i], saved[i].c_str(), 1) : unsetenv(names[i]);
        data_option.clear();
    }
};

// An empty folder to start in, with HOME and the XDG folders inside it; it goes with the test.
static std::string empty_folder() {
    std::string root = make_temp_folder("odslona-paths");
    EXPECT_EQ(chdir(root.c_str()), 0);
    setenv("HOME", (root + "/home").c_str(), 1);
    setenv("XDG_DATA_HOME", (root + "/data").c_str(), 1);
    setenv("XDG_CACHE_HOME", (root + "/cache").c_str(), 1);
    unsetenv("ODSLONA_DATA");
    data_option.clear();
    return root;
}

TEST_F(Paths, PortableFolderReadsAndWritesBesideItsMedia) {
    std::string root = make_sandbox({{"domek"}, 13});
    data_option.clear();
    setenv("ODSLONA_DATA", "/elsewhere", 1);  // a portable folder wins over the variable
    EXPECT_TRUE(portable_folder());
    EXPECT_EQ(media_file("lit.png"), "media/lit.png");
    EXPECT_EQ(media_file("obrazki/3.jpg"), "media/obrazki/3.jpg");
    EXPECT_TRUE(media_found());
    EXPECT_EQ(plain_words_file(), "media/pxx.txt");
    EXPECT_EQ(picture_file(), "pic.png");
    EXPECT_EQ(new_words_file(), "nowe_slowa.txt");
    EXPECT_EQ(bank_file(), root + "/data/odslona/bank.txt");
}

TEST_F(Paths, ElsewhereMediaComeFromTheOptionTheVariableOrTheInstalledFolder) {
    std::string root = empty_folder();
    mkdir("media", 0755);  // a media folder without the game's files is somebody else's
    EXPECT_FALSE(portable_folder());
    EXPECT_EQ(media_file("lit.png"), std::string(ODSLONA_TEST_INSTALLED_DATA) + "/lit.png");
    setenv("ODSLONA_DATA", "/opt/odslona/media", 1);
    EXPECT_EQ(media_file("lit.png"), "/opt/odslona/media/lit.png");
    data_option = "/srv/media";
    EXPECT_EQ(media_file("samp/s0.ogg"), "/srv/media/samp/s0.ogg");
    EXPECT_FALSE(media_found());  // the game says so before it opens a window
    // --data also turns a portable folder into a plain working folder.
    std::ofstream("media/bazaH.txt") << "x";
    EXPECT_FALSE(portable_folder());
    EXPECT_EQ(media_file("lit.png"), "/srv/media/lit.png");
    data_option.clear();
    EXPECT_TRUE(portable_folder());
}

TEST_F(Paths, ElsewhereWrittenFilesGoToTheXdgFoldersWhichAreMade) {
    std::string root = empty_folder();
    EXPECT_EQ(plain_words_file(), root + "/cache/odslona/pxx.txt");
    EXPECT_EQ(picture_file(), root + "/cache/odslona/pic.png");
    EXPECT_TRUE(is_folder(root + "/cache/odslona"));
    EXPECT_EQ(new_words_file(), root + "/data/odslona/nowe_slowa.txt");
    EXPECT_EQ(bank_file(), root + "/data/odslona/bank.txt");
    EXPECT_TRUE(is_folder(root + "/data/odslona"));

    // Unset or relative XDG variables fall back to the folders under HOME.
    unsetenv("XDG_CACHE_HOME");
    setenv("XDG_DATA_HOME", "relative/data", 1);
    EXPECT_EQ(plain_words_file(), root + "/home/.cache/odslona/pxx.txt");
    EXPECT_EQ(new_words_file(), root + "/home/.local/share/odslona/nowe_slowa.txt");
    EXPECT_TRUE(is_folder(root + "/home/.local/share/odslona"));
    EXPECT_FALSE(is_folder(root + "/relative"));
}

// A lost display ends the game at once: the bank is kept and the picture in the cache goes, as
// at a normal quit, while a pic.png of somebody else's in the start folder stays.
TEST_F(Paths, LostDisplayRemovesThePictureWhereTheGameKeptIt) {
    std::string root = empty_folder();
    bank = 345;
    std::ofstream(picture_file()) << "png";
    std::ofstream("pic.png") << "theirs";
    save_on_lost_display();
    std::ifstream saved(bank_file());
    std::string text;
    std::getline(saved, text);
    EXPECT_EQ(text, "123 345");
    EXPECT_FALSE(std::ifstream(root + "/cache/odslona/pic.png").good());
    EXPECT_TRUE(std::ifstream("pic.png").good());
}
