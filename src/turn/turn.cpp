// Stand-in until the turn engine lands.
#include "turn/turn.h"

void run_turn(int&, int&, int&, int&, int&, int&, int&, std::string&) {}
