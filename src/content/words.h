// The word database: Polish nouns the players' words are looked up in and the boards are dealt from.
#pragma once

#include <string>

// Every byte of media/bazaH.txt is the plain byte raised by this offset, modulo 256.
const int word_file_offset = 7;

void load_content();                 // the bank, then the words, then the puzzle count
void load_words();                   // media/bazaH.txt -> media/pxx.txt -> words, word_count
bool find_word(const std::string& word);
bool is_board_word(const std::string& word);   // only the 35 letters of the board, as UTF-8
