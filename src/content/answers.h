// The answer check: a typed password names the puzzle when it equals one of the puzzle's
// answers once case, Polish letters and spacing are set aside.
#pragma once

#include <string>
#include <vector>

// Small letters, Polish letters without their marks (ą→a ... ż→z), hyphens and runs of spaces
// as one space, and no space at either end: "  Wielki  MUR-Chiński " reads "wielki mur chinski".
std::string fold_answer(const std::string& text);
// The answers of a catalogue line: field 4, then every part of field 5 between "|" signs, which
// no player can type. Empty parts are left out.
std::vector<std::string> listed_answers(const std::string& first, const std::string& more);
// Whether text names the puzzle in puzzle_fields; an empty text never does.
bool accepts_answer(const std::string& text);

// odslona --check-answer N TEXT: whether the game accepts TEXT for line N of data.txt (from 0).
// Returns 0 for yes and 1 for no with a line in out, or 2 with one line in err for any error.
int check_answer_command(const std::string& number, const std::string& text, std::string& out,
                         std::string& err);
