// Words the players typed that the database does not know, kept in nowe_slowa.txt for review.
#pragma once

#include <cstdio>
#include <string>

// Open for the length of a turn, created when missing, never through a link; null when it cannot be.
std::FILE* open_new_words();
// Appends the word as a line of its own, unless a line of the file already holds it.
void note_new_word(std::FILE* file, const std::string& word);
