// The bank file: reading what players' files may hold, and saving safely.
#include "content/bank.h"
#include "core/frame_log.h"
#include "core/state.h"
#include "harness/sim.h"

#include <gtest/gtest.h>

#include <dirent.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <set>
#include <vector>

static void write_file(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

static std::string data_folder() { return std::string(getenv("XDG_DATA_HOME")) + "/odslona"; }

// The bank's files in a folder (names that begin with "bank"), sorted, each followed by a space.
static std::string bank_files(const std::string& path) {
    std::set<std::string> names;
    if (DIR* d = opendir(path.c_str())) {
        while (dirent* e = readdir(d))
            if (std::string(e->d_name).rfind("bank", 0) == 0) names.insert(e->d_name);
        closedir(d);
    }
    std::string all;
    for (const std::string& n : names) all += n + " ";
    return all;
}

static bool exists(const std::string& path) {
    struct stat st;
    return lstat(path.c_str(), &st) == 0;
}

TEST(Bank, ReadsTheAmountAfterAnyFirstToken) {
    // A file that yields no amount still starts the game at 0, but is kept aside, never overwritten.
    struct Case { const char* file; int bank; bool unreadable; } cases[] = {
        {"123 4500", 4500, false}, {"abc 4500", 4500, false}, {"4500", 0, true}, {"123 -20", 0, true}, {"123 -1", 0, true},
        {"123 0", 0, false},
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
    save_bank();  // a first start that changed nothing still leaves a bank file
    EXPECT_EQ(read_text(bank_path()), "123 0");
    bank = 75;
    save_bank();
    EXPECT_EQ(read_text(bank_path()), "123 75");
    bank = 0;
    load_bank();
    EXPECT_EQ(bank, 75);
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
    EXPECT_EQ(bank_files(data_folder()), "bank.txt bank.txt.lock ");  // no temporary left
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

// ---- One bank shared by every copy of the game ----

// A copy of the game, as the bank sees it: the amount it shows and what the file held at its
// last read or save. One process plays several copies by swapping the two in and out.
struct Copy {
    int bank = 0, in_file = 0;
};
template <class Step>
static void as(Copy& copy, Step step) {
    bank = copy.bank;
    bank_in_file = copy.in_file;
    step();
    copy.bank = bank;
    copy.in_file = bank_in_file;
}
static Copy started_copy() {
    Copy c;
    as(c, load_bank);
    return c;
}

TEST(SharedBank, EveryCopysPointsReachTheFileWhateverTheOrder) {
    make_sandbox({});
    mkdir(data_folder().c_str(), 0755);
    write_file(bank_path(), "123 300");
    Copy idle = started_copy(), player = started_copy();
    as(player, [] { bank += 1335; save_bank(); });
    EXPECT_EQ(read_text(bank_path()), "123 1635");
    as(idle, save_bank);  // closed after the other: writes back the file's amount, not its own 300
    EXPECT_EQ(read_text(bank_path()), "123 1635");
    EXPECT_EQ(idle.bank, 1635);  // and shows it from then on

    // Both take points in, each from what it shows.
    as(idle, [] { bank += 455; });
    as(player, [] { bank += 390; });
    as(player, save_bank);
    as(idle, save_bank);
    EXPECT_EQ(read_text(bank_path()), "123 2480");
    EXPECT_EQ(idle.bank, 2480);
    as(player, save_bank);  // nothing changed since its save: nothing added twice
    EXPECT_EQ(read_text(bank_path()), "123 2480");
}

TEST(SharedBank, PayoutTakesWhatTheFileHoldsAndPaysOnlyThat) {
    make_sandbox({});
    mkdir(data_folder().c_str(), 0755);
    write_file(bank_path(), "123 300");
    Copy winner = started_copy(), other = started_copy();
    as(other, [] { bank += 200; save_bank(); });
    as(winner, take_whole_bank);
    EXPECT_EQ(winner.bank, 500);  // the other copy's points too: they were in the file
    EXPECT_EQ(read_text(bank_path()), "123 0");
    as(other, take_whole_bank);  // a second winner finds nothing left to pay
    EXPECT_EQ(other.bank, 0);

    as(other, [] { bank += 50; save_bank(); });
    as(winner, [] { bank = 0; save_bank(); });  // paid in full: the file keeps what came meanwhile
    EXPECT_EQ(read_text(bank_path()), "123 50");
    EXPECT_EQ(winner.bank, 50);

    // A payout cut short leaves the rest in the bank.
    as(winner, take_whole_bank);
    as(winner, [] { bank -= 20; save_bank(); });
    EXPECT_EQ(read_text(bank_path()), "123 30");
}

TEST(SharedBank, NoSaveLeavesLessThanZero) {
    make_sandbox({});
    mkdir(data_folder().c_str(), 0755);
    write_file(bank_path(), "123 500");
    Copy a = started_copy(), b = started_copy();
    as(b, take_whole_bank);
    as(a, [] { bank -= 400; save_bank(); });  // takes out more than the file holds now
    EXPECT_EQ(read_text(bank_path()), "123 0");
    EXPECT_EQ(a.bank, 0);
    as(a, [] { bank = -40; take_whole_bank(); });
    EXPECT_EQ(a.bank, 0);
    EXPECT_EQ(read_text(bank_path()), "123 0");
}

TEST(SharedBank, BenchmarkBankIsThisCopysChange) {
    make_sandbox({});
    mkdir(data_folder().c_str(), 0755);
    write_file(bank_path(), "123 2000");
    load_bank();
    setenv("ODSLONA_BENCH_BANK", "2500", 1);
    apply_bench_start();
    unsetenv("ODSLONA_BENCH_BANK");
    write_file(bank_path(), "123 2100");  // another copy put 100 in meanwhile
    take_whole_bank();
    EXPECT_EQ(bank, 2600);
}

TEST(SharedBank, SaveThatFailsKeepsTheChangeForTheNextOne) {
    make_sandbox({});
    mkdir(data_folder().c_str(), 0755);
    write_file(bank_path(), "123 100");
    load_bank();
    bank += 50;
    mkdir((bank_path() + ".lock").c_str(), 0755);  // no lock can be had
    testing::internal::CaptureStderr();
    save_bank();
    std::string said = testing::internal::GetCapturedStderr();
    EXPECT_NE(said.find("cannot write the bank file"), std::string::npos) << said;
    EXPECT_EQ(read_text(bank_path()), "123 100");
    rmdir((bank_path() + ".lock").c_str());
    write_file(bank_path(), "123 1000");  // another copy's save
    save_bank();
    EXPECT_EQ(read_text(bank_path()), "123 1050");
    EXPECT_EQ(bank, 1050);
}

TEST(SharedBank, LinksBesideTheBankAreNeverFollowed) {
    make_sandbox({});
    mkdir(data_folder().c_str(), 0755);
    std::string victim = std::string(getenv("XDG_DATA_HOME")) + "/victim", missing = victim + ".made";
    write_file(victim, "123 40");
    // A leftover temporary of any name, a lock and the bank itself, each a link.
    for (std::string name : {std::string(".tmp"), ".tmp." + std::to_string(getpid())})
        ASSERT_EQ(symlink(victim.c_str(), (bank_path() + name).c_str()), 0);
    ASSERT_EQ(symlink(missing.c_str(), (bank_path() + ".lock").c_str()), 0);
    ASSERT_EQ(symlink(victim.c_str(), bank_path().c_str()), 0);
    load_bank();
    EXPECT_EQ(bank, 40);  // read through the link: only writing never goes through one
    bank += 35;
    save_bank();
    EXPECT_EQ(read_text(victim), "123 40");
    EXPECT_FALSE(exists(missing));
    struct stat st;
    ASSERT_EQ(lstat(bank_path().c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
    EXPECT_EQ(read_text(bank_path()), "123 75");
    ASSERT_EQ(lstat((bank_path() + ".lock").c_str(), &st), 0);
    EXPECT_TRUE(S_ISREG(st.st_mode));
}

TEST(SharedBank, CopiesSavingAtOnceLoseNothing) {
    make_sandbox({});
    mkdir(data_folder().c_str(), 0755);
    write_file(bank_path(), "123 1000");
    const int copies = 4, saves = 60;
    std::vector<pid_t> children;
    for (int c = 0; c < copies; c++) {
        pid_t pid = fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            load_bank();
            for (int i = 0; i < saves; i++) {
                bank++;
                save_bank();
            }
            _exit(0);
        }
        children.push_back(pid);
    }
    for (pid_t pid : children) {
        int status = 0;
        waitpid(pid, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    }
    EXPECT_EQ(read_text(bank_path()), "123 " + std::to_string(1000 + copies * saves));
    EXPECT_EQ(bank_files(data_folder()), "bank.txt bank.txt.lock ");
}
