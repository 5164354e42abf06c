// The bank file: reading what players' files may hold, and saving safely.
#include "content/bank.h"
#include "core/state.h"
#include "harness/sim.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>

static void write_file(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

static std::string data_folder() { return std::string(getenv("XDG_DATA_HOME")) + "/odslona"; }

static bool exists(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

TEST(Bank, ReadsTheAmountAfterAnyFirstToken) {
    // A file that yields no amount still starts the game at 0, but is kept aside, never overwritten.
    struct Case { const char* file; int bank; bool unreadable; } cases[] = {
        {"123 4500", 4500, false}, {"abc 4500", 4500, false}, {"4500", 0, true}, {"123 -20", -20, false},
        {"123 abc", 0, true}, {"", 0, true}, {"123 2147483647", 2147483647, false}, {"123 2147483648", 0, true},
        {"123 -2147483649", 0, true}, {"123 99999999999999999999999", 0, true}, {"  123\n 75\n", 75, false},
        {"123 12abc", 12, false}, {"\x01\xff\xfe garbage", 0, true},
    };
    make_sandbox({});
    mkdir(data_folder().c_str(), 0755);
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("file: \"") + c.file + "\"");
        bank = 0;
        std::remove((bank_path() + ".unreadable").c_str());
        write_file(bank_path(), c.file);
        testing::internal::CaptureStderr();
        load_bank();
        std::string said = testing::internal::GetCapturedStderr();
        EXPECT_EQ(bank, c.bank);
        EXPECT_EQ(exists(bank_path()), !c.unreadable);
        if (c.unreadable) {
            EXPECT_EQ(read_text(bank_path() + ".unreadable"), c.file);
            EXPECT_NE(said.find(bank_path() + ".unreadable"), std::string::npos) << said;
        } else {
            EXPECT_EQ(said, "");
        }
    }
}

TEST(Bank, UnreadableFilesAreKeptAsideWithoutOverwritingEarlierOnes) {
    make_sandbox({});
    mkdir(data_folder().c_str(), 0755);
    for (const char* text : {"123 99999999999", "garbage", "123 -99999999999"}) {
        write_file(bank_path(), text);
        bank = 0;
        testing::internal::CaptureStderr();
        load_bank();
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(bank, 0);
        bank = 40;
        save_bank();  // the first save of the run writes a fresh file beside the kept ones
        EXPECT_EQ(read_text(bank_path()), "123 40");
    }
    EXPECT_EQ(read_text(bank_path() + ".unreadable"), "123 99999999999");
    EXPECT_EQ(read_text(bank_path() + ".unreadable.1"), "garbage");
    EXPECT_EQ(read_text(bank_path() + ".unreadable.2"), "123 -99999999999");
}

TEST(Bank, FileThatCannotBeOpenedIsKeptAside) {
    make_sandbox({});
    mkdir(data_folder().c_str(), 0755);
    // A folder in the file's place cannot be read as a bank file, even by root.
    mkdir(bank_path().c_str(), 0755);
    bank = 9;
    testing::internal::CaptureStderr();
    load_bank();
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_EQ(bank, 9);  // nothing read: the start value stays
    EXPECT_TRUE(exists(bank_path() + ".unreadable"));
    EXPECT_NE(said.find("cannot be read"), std::string::npos) << said;
    if (geteuid() == 0) return;  // root reads a file of mode 000
    write_file(bank_path(), "123 500");
    chmod(bank_path().c_str(), 0);
    load_bank();
    EXPECT_TRUE(exists(bank_path() + ".unreadable.1"));
}

TEST(Bank, MissingFileGivesZeroAndSaveCreatesFolderAndExactText) {
    make_sandbox({});
    bank = 0;
    load_bank();
    EXPECT_EQ(bank, 0);
    EXPECT_NE(bank_path().find("/data/odslona/bank.txt"), std::string::npos);
    bank = 75;
    save_bank();
    EXPECT_EQ(read_text(bank_path()), "123 75");
    bank = -20;
    save_bank();
    EXPECT_EQ(read_text(bank_path()), "123 -20");
    bank = 0;
    load_bank();
    EXPECT_EQ(bank, -20);
}

TEST(Bank, PathFollowsXdgDataHomeOrHome) {
    setenv("XDG_DATA_HOME", "/x/y", 1);
    EXPECT_EQ(bank_path(), "/x/y/odslona/bank.txt");
    unsetenv("XDG_DATA_HOME");
    setenv("HOME", "/home/gracz", 1);
    EXPECT_EQ(bank_path(), "/home/gracz/.local/share/odslona/bank.txt");
}

TEST(Bank, SaveReplacesTheFileWholeAndLeavesNoTemporary) {
    make_sandbox({});
    bank = 123456;
    save_bank();
    bank = 7;
    save_bank();
    EXPECT_EQ(read_text(bank_path()), "123 7");
    std::ifstream temporary(bank_path() + ".tmp");
    EXPECT_FALSE(temporary.good());
}

TEST(Bank, UnwritableFolderIsSaidOnceOnStderr) {
    make_sandbox({});
    // A plain file where the data folder should be: nothing can be created under it, even by root.
    std::string blocker = std::string(getenv("XDG_DATA_HOME")) + "/blocker";
    write_file(blocker, "x");
    setenv("XDG_DATA_HOME", blocker.c_str(), 1);
    load_bank();
    testing::internal::CaptureStderr();
    for (int amount : {5, 6, 7}) {
        bank = amount;
        save_bank();  // must neither crash nor stop the game
    }
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("cannot write the bank file " + bank_path()), std::string::npos) << said;
    EXPECT_EQ(said.find("cannot write", said.find("cannot write") + 1), std::string::npos) << "said more than once: " << said;
    EXPECT_FALSE(exists(bank_path()));
}
