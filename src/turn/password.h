// The round clock with its bonus, and the message after a wrong or empty password.
#pragma once

#include <string>

void draw_round_clock(int& round_clock);            // MM:SS and the bonus; sets password_bonus
void show_password_result(std::string typed_text);  // "Nie podano hasła" or "Złe hasło", and the Space prompt
