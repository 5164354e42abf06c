// The pause with its question before quitting, and the keys that act at any moment of play:
// the half of the seam that both of its bindings share. While paused the seam's clock stands
// still, so no loop of the game needs to know about the pause.
#pragma once

// ---- For the game ----
// Opens the pause screen now (the WYJSCIE button); returns when the game goes on, or with
// quit_requested set when the players chose to end it.
void pause_game();
// F2 on the pause screen opens this screen (the settings); none is offered until it is given.
void pause_offers_settings(void (*open_settings)());

// ---- For the bindings of the seam ----
enum {
    outside_key = 0,     // a key went down (every key: the pause screen reads letters too)
    outside_focus_lost,  // the window lost the keyboard's focus
    outside_focus_back,
    outside_resized,     // the window has a new size, already taken into account
    outside_closed,      // the window's close button
};
struct OutsideEvent {
    int kind;     // one of the outside_ names
    int keycode;  // outside_key: the key
};

// Keys that command the game at any moment of play; the game never sees them, polled or typed.
bool is_command_key(int keycode);
// Takes every happening that waits, acting on it: a pause key or a lost focus pauses (and returns
// only when the pause is over), the close button asks to quit. Called by the seam between frames.
void attend_outside();

// What each binding provides:
double binding_clock();                                    // wall seconds, the pauses included
// The next happening from outside, waiting for one until the wall clock reads `until`; false when none came.
bool binding_next_outside(OutsideEvent* e, double until);
bool binding_in_turn();                                    // a turn's key queue is open
// After a pause that ran from `began` to `ended` (wall seconds): keys pressed meanwhile never reach
// the game, and keys and mouse buttons still held count as up until they are let go.
void binding_after_pause(double began, double ended);
