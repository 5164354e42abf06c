// Stand-in until the final's ending lands.
#include "final/result.h"

void show_final_result(int) {}
