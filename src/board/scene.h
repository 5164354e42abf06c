// Drawing the main game screen into the current target bitmap. None of these flips.
#pragma once

void draw_scene(int mode, int clock);               // everything but the tiles; mode is entry_mode, clock the turn clock
void draw_board();                                  // the picture (in a round) and the 35 tiles
void draw_typed_letters(int count, int cursor);     // the submitted word, the letter at cursor boxed
