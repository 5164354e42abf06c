// The settings screen: the players' names and how many play, the turn's time and sound.
#pragma once

// Runs the screen until Enter or F2 and saves what changed. Names count at once; the number of
// players and the turn's time from the next game (at once before the first round of a game).
// It shows neither the board nor the picture, so the pause screen may open it too.
void show_settings_screen();
