// The puzzle catalogue: media/data.txt, one puzzle a line, and its pictures in media/obrazki/.
#pragma once

#include <string>

void count_puzzles();        // puzzle_count = line reads of media/data.txt
int choose_puzzle();         // a puzzle not dealt yet in this game, recorded in used_puzzles
void load_puzzle(int n);     // media/obrazki/n.jpg into picture, line n into puzzle_fields
void read_puzzle_fields(int n);  // line n of media/data.txt into puzzle_fields, the picture left alone
// A typed password that names one of the answers of fields 4 and 5 (content/answers).
bool is_right_password(const std::string& text);
