// The puzzle catalogue: media/data.txt, one puzzle a line, and its pictures in media/obrazki/.
#pragma once

#include <string>

void count_puzzles();        // puzzle_count = line reads of media/data.txt
int choose_puzzle();         // a puzzle not dealt yet in this game, recorded in used_puzzles
void load_puzzle(int n);     // media/obrazki/n.jpg into picture, line n into puzzle_fields
// A typed password equal to field 4 or 5, byte for byte; an empty answer field never matches.
bool is_right_password(const std::string& text);
