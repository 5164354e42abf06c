// The bank file: reading what players' files may hold, and saving safely.
#include "content/bank.h"
#include "core/state.h"
#include "harness/sim.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <cstdlib>
#include <fstream>

static void write_file(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

TEST(Bank, ReadsTheAmountAfterAnyFirstToken) {
    struct Case { const char* file; int bank; } cases[] = {
        {"123 4500", 4500}, {"abc 4500", 4500}, {"4500", 0}, {"123 -20", -20}, {"123 abc", 0},
        {"", 0}, {"123 2147483647", 2147483647}, {"123 2147483648", 0}, {"123 -2147483649", 0},
        {"123 99999999999999999999999", 0}, {"  123\n 75\n", 75}, {"123 12abc", 12},
    };
    make_sandbox({});
    for (const Case& c : cases) {
        bank = 0;
        mkdir((std::string(getenv("XDG_DATA_HOME")) + "/odslona").c_str(), 0755);
        write_file(bank_path(), c.file);
        load_bank();
        EXPECT_EQ(bank, c.bank) << "file: \"" << c.file << "\"";
    }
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

TEST(Bank, UnwritableFolderLosesTheAmountQuietly) {
    make_sandbox({});
    setenv("XDG_DATA_HOME", "/proc/odslona-cannot-write-here", 1);
    bank = 5;
    save_bank();  // must neither crash nor report
    std::ifstream file(bank_path());
    EXPECT_FALSE(file.good());
}
