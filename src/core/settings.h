// The players' settings: names and how many play, the turn's time, sound, full screen and the
// window's size, kept in settings.ini as `key = value` lines (core/paths names the file).
#pragma once

#include <string>

// Reads settings.ini into the settings group of core/state.h. A missing file leaves the start
// values; each wrong line leaves its own start value and says so in one line on stderr.
void load_settings();
// Writes the settings group back by a temp file and a rename (never through a link). Lines it
// does not own (comments, unknown keys) stay; a file that exists but cannot be read is left
// alone. False, with a line on stderr, when nothing was written.
bool save_settings();

// The game about to begin takes the number of players and the turn's time from the settings.
void take_game_settings();

// A player's name: 1 to 12 letters (Polish ones too), digits, spaces inside, '.', '-' or '\''.
bool valid_player_name(const std::string& name);
int name_length(const std::string& name);   // characters, not bytes
bool player_name_character(int unichar);    // a character a name may hold
// How many times longer than today a turn lasts: 1, 1.5 or 2.
double turn_time_factor(int setting);
int turn_seconds(int setting);              // a round's turn in whole seconds: 20, 29 or 39
const char* turn_time_word(int setting);    // "normal", "long", "longest"
