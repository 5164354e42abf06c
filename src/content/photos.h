// The family's own photos: JPEG or PNG pictures in $XDG_DATA_HOME/odslona/zdjecia/ join the
// catalogue under "Nasze zdjęcia". The file's name is the answer; a text file of the same name
// beside it may give the hint.
#pragma once

#include <string>

// Lists the photos after the catalogue's puzzles (photo_files, puzzle_keys, puzzle_count); a file
// that cannot join is skipped with one line on stderr naming it.
void find_photos();
std::string photo_path(int photo);       // the file of photo_files[photo]
void read_photo_fields(int photo);       // its six fields into puzzle_fields
// Whether a name (without its extension) can be typed as an answer: letters, spaces and hyphens.
bool is_photo_name(const std::string& name);
