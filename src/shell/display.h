// Leaving the window: once to full screen on F11, and for good at the end.
#pragma once

void switch_display();   // F11: the bank is saved and the game goes on full screen, or back in its window
void shut_down();        // after the main loop: save the bank, release, then delete pic.png
void save_on_lost_display();   // the display is gone for good: save the bank, drop pic.png
