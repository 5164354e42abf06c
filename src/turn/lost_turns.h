// What the main loop shows between turns after a lost turn, and the round without an answer.
#pragma once

void show_unknown_word();                    // "Nie znam tego słowa", unless the round is ending
void show_missing_letter(int missing_letter);// "brakuje litery" and the missing letter's glyph
void show_time_out();                        // "Koniec czasu" and the Space prompt
void clear_round_step(int& clear_index, float& frame_delay, int& round_running);  // empties one tile a call
