// Stand-in until the lost-turn messages land.
#include "turn/lost_turns.h"

void show_unknown_word() {}
void show_missing_letter(int) {}
void show_time_out() {}
void clear_round_step(int&, float&, int&) {}
