// The final's word entry: columns solved, their values collected, and the one loss tile.
#pragma once

// Moves misses_in_row points from the finalist to the bank, one a frame, then clears misses_in_row.
void take_points_to_bank(int entry_mode, int turn_clock);
