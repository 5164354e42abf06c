// The command line: help and version to standard output, the start mode, the media folder,
// and a one-line error with status 2 for anything else.
#include "core/state.h"
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

struct Reading {
    int status;
    std::string out, err;
};

// Works the same way as check in the answer tests: it puts the program name first and keeps the
// status along with both output texts.
static Reading read(std::vector<const char*> args) {
    args.insert(args.begin(), "odslona");
    Reading r;
    r.status = read_command_line((int)args.size(), args.data(), r.out, r.err);
    return r;
}

// The expected flags are the same whatever case came before; for example "--help" after "--data /"
// still expects no folder. So each reading starts from windowed mode with no --data. A trailing
// slash is dropped from "/tmp/", but "/" itself stays.
TEST(CommandLine, OptionsSetTheStartOrAnswerAndExit) {
    struct Case {
        std::vector<const char*> args;
        int status;           // -1: the game starts
        bool full_screen;
        const char* data;     // data_option afterwards
    } cases[] = {
        {{}, -1, false, ""},
        {{"--fullscreen"}, -1, true, ""},
        {{"--windowed"}, -1, false, ""},
        {{"--fullscreen", "--windowed"}, -1, false, ""},   // the last one counts
        {{"--windowed", "--fullscreen"}, -1, true, ""},
        {{"--data", "/tmp"}, -1, false, "/tmp"},
        {{"--data=/tmp/"}, -1, false, "/tmp"},
        {{"--fullscreen", "--data", "/"}, -1, true, "/"},
        {{"--help"}, 0, false, ""},
        {{"-h"}, 0, false, ""},
        {{"--version"}, 0, false, ""},
        {{"--fullscreen", "--version"}, 0, true, ""},
    };
    // "--fullscreen --version" exits with 0 and still sets full screen, so options read before an
    // exiting one take effect.
    for (const Case& c : cases) {
        Reading r = read(c.args);
        std::string line;
        for (const char* a : c.args) line += std::string(a) + " ";
        EXPECT_EQ(r.status, c.status) << line;
        EXPECT_EQ(start_full_screen, c.full_screen) << line;
        EXPECT_EQ(data_option, c.data) << line;
        EXPECT_EQ(r.err, "") << line;
    }
    // Resetting the shared flags keeps later tests from starting in full screen or with a folder
    // set.
    start_full_screen = false;
    data_option.clear();
}

TEST(CommandLine, HelpAndVersionGoToStandardOutput) {
    Reading help = read({"--help"});
    EXPECT_NE(help.out.find("Usage: odslona"), std::string::npos);
    for (const char* option : {"--fullscreen", "--windowed", "--data DIR", "--version"})
        EXPECT_NE(help.out.find(option), std::string::npos) << option;
    EXPECT_EQ(read({"--version"}).out, "odslona " ODSLONA_TEST_VERSION "\n");
}

// A bare word and "--help=1" are both unknown options. "/etc/passwd" exists but is not a folder,
// so it is reported as no such folder.
TEST(CommandLine, WrongArgumentsGiveOneLineAndStatusTwo) {
    struct Case { std::vector<const char*> args; const char* says; } cases[] = {
        {{"--bogus"}, "unknown option '--bogus'"},
        {{"-x"}, "unknown option '-x'"},
        {{"media"}, "unknown option 'media'"},
        {{"--fullscreen", "--help=1"}, "unknown option '--help=1'"},
        {{"--data"}, "--data needs a folder"},
        {{"--data", "/no/such/folder"}, "no such folder: /no/such/folder"},
        {{"--data=/etc/passwd"}, "no such folder: /etc/passwd"},
    };
    for (const Case& c : cases) {
        Reading r = read(c.args);
        EXPECT_EQ(r.status, 2) << c.args[0];
        EXPECT_EQ(r.out, "") << c.args[0];
        EXPECT_NE(r.err.find(c.says), std::string::npos) << r.err;
        // The first newline sitting at the last index means the message is exactly one line.
        EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << "one line: " << r.err;
        EXPECT_EQ(r.err.rfind("odslona: ", 0), 0u) << r.err;
    }
    data_option.clear();
}
