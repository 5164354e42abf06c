// The memory of dealt puzzles: which puzzles earlier games dealt, kept in $XDG_STATE_HOME/odslona,
// so that a family meets every puzzle once before any comes back.
#pragma once

#include <string>
#include <vector>

// The names of the puzzles dealt since every puzzle was last seen; empty when there is no memory.
std::vector<std::string> read_dealt_puzzles();
// Writes the names beside the file and renames it over the old one; a link there is replaced, not followed.
void write_dealt_puzzles(const std::vector<std::string>& names);
