// Stand-in until the title animation lands.
#include "shell/title.h"

void show_title() {}
