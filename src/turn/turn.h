// The turn engine: one whole turn of the rounds, or the whole final, in a frame loop of its own.
#pragma once

#include <string>

void run_turn(int& letter_count, int& typed_count, int& entry_mode, int& missing_letter, int& turn_clock,
              int& cursor, int& round_clock, std::string& typed_text);
