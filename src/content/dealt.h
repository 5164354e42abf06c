// The memory of dealt puzzles: which puzzles earlier games dealt, kept in $XDG_STATE_HOME/odslona,
// so that a family meets every puzzle once before any comes back.
#pragma once

#include <string>
#include <vector>

// Several copies of the game may deal at once: between these two, no other copy reads or writes
// the memory. The lock returns -1 (and the memory goes unguarded) when it cannot be had.
int lock_dealt_puzzles();
void unlock_dealt_puzzles(int lock);
// The names of the puzzles dealt since every puzzle was last seen; empty when there is no memory.
std::vector<std::string> read_dealt_puzzles();
// Writes the names beside the file and renames it over the old one; a link there is replaced, not followed.
void write_dealt_puzzles(const std::vector<std::string>& names);
