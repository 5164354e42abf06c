// The faces of the three buttons at the right edge, "INFO", "OPIS GRY" and "WYJSCIE".
#pragma once

void draw_buttons();          // the faces, captions and the hover highlight (run by draw_scene)
void grey_out_buttons();      // dims the buttons that do nothing during a turn
void grey_out_all_buttons();  // dims all three, for screens that do not read the mouse
