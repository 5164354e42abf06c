// The bank: money that grows from game to game, kept in a small text file between runs.
#pragma once

#include <string>

std::string bank_path();   // $XDG_DATA_HOME/odslona/bank.txt, or ~/.local/share/odslona/bank.txt
void load_bank();          // "123 <amount>": the first token is skipped, the amount read
void save_bank();          // writes "123 <amount>" atomically, creating the folder when missing
