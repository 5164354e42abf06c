// Drawing the main game screen into the current target bitmap. None of these flips.
#pragma once

#include "core/redraw.h"

void draw_scene(int mode, int clock);               // everything but the tiles; mode is entry_mode, clock the turn clock
void draw_scene_without_picture(int mode, int clock);  // the same with the board's place bare, for the build-up
void draw_board();                                  // the picture (in a round) and the 35 tiles
void draw_typed_letters(int count, int cursor);     // the submitted word, the letter at cursor boxed
void draw_tile(int i);                              // tile i's face and letter, unless it is empty
void redraw_final_tile(int i);                      // the final's tile i and what lies under it, drawn again
void draw_space_prompt();                           // "< SPACE > to start" under the board

// Where the figures that counts change are drawn, for frames that draw again only those:
// player p's score while it goes from `before` to `now`, and the bank's figure on the left.
SceneArea score_area(int player, int before, int now);
SceneArea bank_area();
