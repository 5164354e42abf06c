// The bank: money that grows from game to game, kept in a small text file between runs. The
// file is one account shared by every copy of the game that runs at the same time.
#pragma once

#include <string>

std::string bank_path();   // $XDG_DATA_HOME/odslona/bank.txt, or ~/.local/share/odslona/bank.txt
void load_bank();          // "123 <amount>": the first token is skipped, the amount read
// Adds what this copy changed since its last save to what the file holds now, under a lock
// shared by every copy, never below 0, and shows that amount in `bank`.
void save_bank();
// The payout: the file's whole amount (with this copy's change) goes into `bank` to be paid,
// and the file is left at 0, so that no other copy pays the same money.
void take_whole_bank();
