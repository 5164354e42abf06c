// The puzzle catalogue: media/data.txt, one puzzle a line, and its pictures in media/obrazki/.
#pragma once

#include <string>

void count_puzzles();        // puzzle_count = line reads of media/data.txt; the family's photos come after
// A puzzle not dealt yet in this game, recorded in used_puzzles: one that no earlier game dealt
// while there is one (content/dealt), and it joins that memory.
int choose_puzzle();
// media/obrazki/n.jpg (or the photo) into picture, line n (or the photo's texts) into puzzle_fields.
// False, with nothing changed and a line on stderr, for a photo that cannot be read.
bool load_puzzle(int n);
void deal_puzzle();          // choose_puzzle and load_puzzle until a puzzle loads
void read_puzzle_fields(int n);  // line n of media/data.txt into puzzle_fields, the picture left alone
// A typed password that names one of the answers of fields 4 and 5 (content/answers).
bool is_right_password(const std::string& text);
