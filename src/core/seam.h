// The game's one narrow contact with time, the screen's flips and the players' hands.
// The game binds it to Allegro (seam_allegro.cpp); the tests bind it to a virtual clock,
// a scripted input timeline and a memory bitmap. Drawing and media loading are plain
// Allegro calls everywhere else.
#pragma once

#include <allegro5/allegro.h>

double seam_now();                       // seconds, like al_get_time, the pauses left out
void seam_rest(double seconds);          // like al_rest
// Rests until the clock reads `when` (at once if it already does). With until_key, a key event in
// the turn's open queue ends the rest early, so that a frame paced by deadlines answers a key at once.
void seam_rest_until(double when, bool until_key = false);
void seam_flip();                        // show the frame drawn on the screen
// True after the window took a new size, until the frames that follow have been drawn whole: a
// frame drawn only where it changed, over the last one, would show nothing of what was lost.
bool seam_frame_lost();
// A key counts as down when it is down now or went down at any time since the previous poll.
void seam_poll_keyboard(ALLEGRO_KEYBOARD_STATE* state);
// After an animation that reads no keys: the presses latched meanwhile are forgotten, and keys held
// now count as up until they are let go and pressed again. (The keys of any moment never reach the
// game anyway.) The turn's queue is left alone: what is typed there goes to the next entry.
void seam_forget_keys();
void seam_poll_mouse(ALLEGRO_MOUSE_STATE* state);   // in the 1024 x 768 scene's pixels
void seam_warp_mouse(int x, int y);                  // in the scene's pixels

// The turn's own keyboard queue: it sees only what happens after it is opened.
void seam_open_key_queue();
// Takes the next event into *event and returns true; leaves *event alone when the queue is empty.
// Events that carry no character (key down, key up) come with unichar 0.
bool seam_next_key_event(ALLEGRO_EVENT* event);
void seam_close_key_queue();

// Creates the game's screen: mode 0 a 1024 x 768 window, mode 1 full screen (with fallbacks).
// Returns the display, or nullptr when none could be made (the tests have none either).
ALLEGRO_DISPLAY* seam_open_screen(int mode);
void seam_close_screen();
bool seam_has_screen();                  // false when seam_open_screen found no way to show the game
void seam_target_screen();               // make the screen the target bitmap again

// ---- The pause, and ending from outside ----
// Rests are where the keys of any moment act (core/pause.h): Escape and Pause open the pause screen,
// and while it is up the clock above stands still. The game never sees those keys, polled or typed.
// The close button, SIGTERM, SIGINT and SIGHUP set quit_requested (core/state.h), which every loop
// checks. When the connection to the display is lost outright, nothing more can be drawn:
// save_what_can_be_saved runs and the process ends at once with status 1.
void seam_on_lost_display(void (*save_what_can_be_saved)());
