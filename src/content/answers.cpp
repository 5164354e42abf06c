// Folding answers and matching a typed password against a puzzle's answers.
#include "content/answers.h"

#include "content/puzzles.h"
#include "core/paths.h"
#include "core/state.h"

#include <cerrno>
#include <cstring>
#include <fstream>

namespace {

// The two bytes of each Polish letter, small and capital, and the letter it folds to.
struct Folded {
    unsigned char first, second;
    char plain;
};
const Folded polish[] = {
    {0xC4, 0x85, 'a'}, {0xC4, 0x84, 'a'}, {0xC4, 0x87, 'c'}, {0xC4, 0x86, 'c'}, {0xC4, 0x99, 'e'},
    {0xC4, 0x98, 'e'}, {0xC5, 0x82, 'l'}, {0xC5, 0x81, 'l'}, {0xC5, 0x84, 'n'}, {0xC5, 0x83, 'n'},
    {0xC3, 0xB3, 'o'}, {0xC3, 0x93, 'o'}, {0xC5, 0x9B, 's'}, {0xC5, 0x9A, 's'}, {0xC5, 0xBA, 'z'},
    {0xC5, 0xB9, 'z'}, {0xC5, 0xBC, 'z'}, {0xC5, 0xBB, 'z'},
};

// Hyphens count as gaps along with whitespace, so "mur-chinski" and "mur chinski" fold to the same
// text.
bool is_gap(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '-'; }

}  // namespace

// A gap only sets a flag, and one space is added before the next byte kept, never at the start.
// That collapses runs of gaps into one space and drops leading and trailing ones: "  A - b " folds
// to "a b".
std::string fold_answer(const std::string& text) {
    std::string folded;
    bool gap = false;
    for (size_t i = 0; i < text.size(); i++) {
        char c = text[i];
        if (is_gap(c)) {
            gap = true;
            continue;
        }
        if (gap && !folded.empty()) folded += ' ';
        gap = false;
        // Only ASCII capitals are lowered here; Polish capitals fold through the table, which
        // lists both cases.
        if (c >= 'A' && c <= 'Z') c = (char)(c - 'A' + 'a');
        // The last byte has no byte after it and is never tested as the start of a pair.
        if (i + 1 < text.size()) {
            bool found = false;
            for (const Folded& p : polish)
                if ((unsigned char)c == p.first && (unsigned char)text[i + 1] == p.second) {
                    folded += p.plain;
                    i++;
                    found = true;
                    break;
                }
            if (found) continue;
        }
        // A byte that starts no listed pair is kept as it is.
        folded += c;
    }
    return folded;
}

std::vector<std::string> listed_answers(const std::string& first, const std::string& more) {
    std::vector<std::string> answers;
    // Answers are kept in their written form and folded again at comparison. A part that folds to
    // nothing, such as an empty field or one made only of gaps, is dropped.
    if (!fold_answer(first).empty()) answers.push_back(first);
    size_t from = 0;
    for (;;) {
        size_t bar = more.find('|', from);
        std::string part = more.substr(from, bar == std::string::npos ? std::string::npos : bar - from);
        if (!fold_answer(part).empty()) answers.push_back(part);
        if (bar == std::string::npos) break;
        from = bar + 1;
    }
    return answers;
}

bool accepts_answer(const std::string& text) {
    std::string typed = fold_answer(text);
    if (typed.empty()) return false;  // a bare Enter never wins
    // A match with any listed answer is enough.
    for (const std::string& answer : listed_answers(puzzle_fields[4], puzzle_fields[5]))
        if (fold_answer(answer) == typed) return true;
    return false;
}

int check_answer_command(const std::string& number, const std::string& text, std::string& out,
                         std::string& err) {
    std::string path = media_file("data.txt");
    // The file is only tested for opening here, so that a missing catalogue reports the system's
    // reason.
    if (!std::ifstream(path, std::ios::binary)) {
        err = "odslona: cannot read " + path + " (" + std::strerror(errno) + ")\n";
        return 2;
    }
    puzzle_count = 0;
    count_puzzles();
    // At most nine digits and no sign, so std::stoi cannot overflow an int. Anything else, the
    // empty string included, becomes -1 and fails the range test below.
    bool digits = !number.empty() && number.size() <= 9 && number.find_first_not_of("0123456789") == std::string::npos;
    int n = digits ? std::stoi(number) : -1;
    // With an empty catalogue every number fails, and the message reads "0 to -1".
    if (n < 0 || n >= puzzle_count) {
        err = "odslona: --check-answer: no puzzle '" + number + "' in " + path + ", which counts 0 to " +
              std::to_string(puzzle_count - 1) + "\n";
        return 2;
    }
    read_puzzle_fields(n);
    std::string which = "puzzle " + number + " (" + puzzle_fields[3] + ")";
    if (accepts_answer(text)) {
        out = "yes: " + which + " accepts \"" + text + "\"\n";
        return 0;
    }
    std::string answers;
    // All accepted answers are joined with " | " for the reply, in their written form.
    for (const std::string& a : listed_answers(puzzle_fields[4], puzzle_fields[5]))
        answers += (answers.empty() ? "" : " | ") + a;
    out = "no: " + which + " does not accept \"" + text + "\"; its answers: " + answers + "\n";
    return 1;
}
