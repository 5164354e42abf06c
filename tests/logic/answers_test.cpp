// The answer check: folding, the answers of fields 4 and 5 with "|", and --check-answer.
#include "content/answers.h"
#include "content/puzzles.h"
#include "core/state.h"
#include "harness/sim.h"
#include "shell/command_line.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <string>
#include <vector>

// Going by the cases, folding lowercases the text and turns each Polish letter into its plain one.
// It turns a hyphen into a space, collapses each run of spaces or tabs to one space and trims both
// ends. So "  - " folds to nothing, while "é" passes through unchanged.
TEST(Answers, FoldingSetsAsideCasePolishLettersAndSpacing) {
    struct Case { const char* text; const char* folded; } cases[] = {
        {"Wielki  Mur Chiński", "wielki mur chinski"},
        {"  ŻÓŁTY \t kwiat ", "zolty kwiat"},
        {"ąćęłńóśźż ĄĆĘŁŃÓŚŹŻ", "acelnoszz acelnoszz"},
        {"Jan-Paweł", "jan pawel"},     // a hyphen cannot be typed: a space stands for it
        {"café", "caf\xC3\xA9"},         // other letters stay as they are
        {"", ""},
        {"  - ", ""},
    };
    for (const Case& c : cases) EXPECT_EQ(fold_answer(c.text), c.folded) << c.text;
}

// Field 4 holds the first answer and field 5 any further ones. The typed text must match one
// answer whole after folding, so "kot na" (part of an answer) and "kawa filiżanka" (two answers
// joined) are both refused.
TEST(Answers, FieldsFourAndFiveWithFurtherAnswersAfterBars) {
    struct Case {
        const char* first; const char* more; const char* typed; bool accepted;
    } cases[] = {
        // A line written before "|" existed keeps its two answers.
        {"kot na płocie", "kot", "kot na płocie", true},
        {"kot na płocie", "kot", "KOT NA PLOCIE", true},
        {"kot na płocie", "kot", "kot", true},
        {"kot na płocie", "kot", "kot na", false},
        {"kot na płocie", "kot", "kotek", false},
        {"kot na płocie", "kot", "", false},
        // Further answers after "|", with stray spaces around them.
        {"filiżanka kawy", "kawa|filiżanka| kubek ", "kubek", true},
        {"filiżanka kawy", "kawa|filiżanka| kubek ", "filizanka", true},
        {"filiżanka kawy", "kawa|filiżanka| kubek ", "kawa", true},
        {"filiżanka kawy", "kawa|filiżanka| kubek ", "kawa filiżanka", false},
        {"filiżanka kawy", "kawa|filiżanka| kubek ", "herbata", false},
        // Empty answers never let a bare Enter win.
        {"", "", "", false},
        {"kwiat", "||", "", false},
        {"kwiat", "|tulipan|", "tulipan", true},
    };
    for (const Case& c : cases) {
        // accepts_answer reads the shared puzzle_fields, so each case sets fields 3 to 5 anew and
        // no case depends on the one before it.
        puzzle_fields[3] = "PASSWORD";
        puzzle_fields[4] = c.first;
        puzzle_fields[5] = c.more;
        EXPECT_EQ(accepts_answer(c.typed), c.accepted) << c.first << " / " << c.more << " <- " << c.typed;
    }
    // The first answer comes first, then each piece of the second in order. A second answer
    // without "|" gives a list of two.
    EXPECT_EQ(listed_answers("kot", "kotek|koty"), (std::vector<std::string>{"kot", "kotek", "koty"}));
    EXPECT_EQ(listed_answers("kot", "kotek"), (std::vector<std::string>{"kot", "kotek"}));
}

struct Checked {
    int status;
    std::string out, err;
};

// read_command_line takes arguments shaped like argv, with the program name at index 0, so the
// helper puts one in front. The vector is taken by value, so the caller's list is left unchanged.
static Checked check(std::vector<const char*> args) {
    args.insert(args.begin(), "odslona");
    Checked c;
    c.status = read_command_line((int)args.size(), args.data(), c.out, c.err);
    return c;
}

TEST(Answers, CheckAnswerUsesTheGamesOwnReading) {
    std::string root = make_sandbox({});
    std::ofstream("media/data.txt", std::ios::binary)
        << "a/b/c/KOT/kot/kotek/\n"
           "src/W kuchni/Rano na stole/FILIŻANKA KAWY/filiżanka kawy/kawa|filiżanka|kubek/";
    struct Case { std::vector<const char*> args; int status; } cases[] = {
        {{"--check-answer", "1", "Filizanka"}, 0},
        {{"--check-answer", "1", " kawa "}, 0},
        {{"--check-answer", "0", "kotek"}, 0},
        {{"--check-answer", "1", "herbata"}, 1},
        {{"--check-answer", "1", ""}, 1},
        {{"--check-answer", "0", "kawa"}, 1},
        {{"--check-answer", "2", "kot"}, 2},      // no such line
        {{"--check-answer", "-1", "kot"}, 2},
        {{"--check-answer", "x", "kot"}, 2},
        {{"--check-answer", "1"}, 2},             // no text
        {{"--check-answer", "1", "kawa", "--data", "/nowhere"}, 2},
    };
    for (const Case& c : cases) {
        Checked r = check(c.args);
        std::string line;
        for (const char* a : c.args) line += std::string(a) + " ";
        EXPECT_EQ(r.status, c.status) << line;
        // An error leaves standard output empty and writes exactly one newline, as the last
        // character of err.
        if (c.status == 2) {
            EXPECT_EQ(r.out, "") << line;
            ASSERT_FALSE(r.err.empty()) << line;
            EXPECT_EQ(r.err.find('\n'), r.err.size() - 1) << line << r.err;  // one line
        } else {
            EXPECT_EQ(r.err, "") << line;
            // rfind with position 0 tests that the output starts with "yes" or "no".
            EXPECT_EQ(r.out.rfind(c.status == 0 ? "yes" : "no", 0), 0u) << line << r.out;
        }
    }
    // --data names the catalogue wherever it stands on the line.
    mkdir("other", 0755);
    std::ofstream("other/data.txt", std::ios::binary) << "s/k/h/DOM/dom/domek|chata/";
    // "chata" exists only in the other catalogue, so a 0 here shows --data replaced the default
    // one.
    EXPECT_EQ(check({"--check-answer", "0", "chata", "--data", "other"}).status, 0);
    EXPECT_EQ(check({"--data", "other", "--check-answer", "0", "kawa"}).status, 1);
    std::remove("media/data.txt");
    // With media/data.txt gone and no --data, there is no catalogue to read, so the answer is 2.
    EXPECT_EQ(check({"--check-answer", "0", "kot"}).status, 2);  // no catalogue
    // The --data readings above leave the shared data_option set, and later tests would otherwise
    // read "other".
    data_option.clear();
}
