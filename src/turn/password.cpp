// Stand-in until the password step lands.
#include "turn/password.h"

void draw_round_clock(int&) {}
void show_password_result(std::string) {}
