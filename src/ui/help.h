// The rules and information screens, shown over the frozen game while a mouse button is held.
#pragma once

void show_rules_screen(int entry_mode, int round_clock, int turn_clock);
void show_info_screen(int entry_mode, int round_clock, int turn_clock);
