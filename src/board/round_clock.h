// The round clock at the left, MM:SS, with the bonus a password would win now.
#pragma once

void draw_round_clock(int& round_clock);  // MM:SS and the bonus; sets password_bonus (nothing in the final)
