// The board: where the 35 tiles lie, and how a round and the final are dealt.
#pragma once

#include <string>

extern const int bonus_table[15];    // the values hidden under the final's tiles

void init_tile_geometry();           // tile_x, tile_y: column-major, 80 by 80 from (260, 70)
void deal_round();                   // a puzzle, then the letters (or the final's columns and values)
void deal_words();                   // seven random five-letter words into final_words and letter_pool
std::string to_pool_form(const std::string& word);  // one byte a letter: a-z, A-I for ą ć ę ł ń ó ś ź ż
void fill_board();                   // letter_pool -> board_letters, word c in column c
