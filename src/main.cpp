// Odsłona: a word-and-picture quiz for three players on one keyboard.
#include "shell/main_loop.h"

int main(int, char**) { return run_game(); }
