// What the real seam's tests need of the X server: the game's screen opened through the seam,
// keys sent as a player's keyboard sends them (XTest), and the pixels on the screen.
#pragma once

#include <allegro5/allegro.h>


void open_test_screen(int mode);   // the library, keyboard and mouse once; the screen through seam_open_screen
void close_test_screen();
// Presses (down) or lets go of a key, named as X names it ("space", "a"), at once.
void send_key(const char* name, bool down);
void tap_key(const char* name);    // press and release
void wait_for_x();                 // until the X server has handled what was sent so far
unsigned long screen_pixel(int x, int y);   // 0xRRGGBB on the X screen (root window)
void window_origin(int* x, int* y);          // where the game's window lies on the X screen
int screen_width();
int screen_height();
