// A picture file of any size and either way up, made into the 560 x 400 picture the board covers.
#pragma once

#include <allegro5/allegro.h>

#include <string>

// The file's picture turned as a camera's JPEG says it was held, its middle in the frame's
// proportions averaged down (or spread up) to 560 x 400; nullptr when it cannot be read.
ALLEGRO_BITMAP* load_fitted_picture(const std::string& path);
