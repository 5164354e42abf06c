// The program from start to end: start-up, the frames between turns, and the shut-down.
#pragma once

int run_game();             // start-up, the frames, the shut-down; returns the exit status
bool start_up();            // window, title, content, geometry; false when the content cannot make a game
bool check_content();       // enough puzzles and five-letter words for a whole game
bool main_loop_frame();     // one frame between turns; false when the loop ends
