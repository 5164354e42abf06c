// Stand-in until the help screens land.
#include "ui/help.h"

void show_rules_screen(int, int, int) {}
void show_info_screen(int, int, int) {}
