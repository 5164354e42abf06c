// The command line: --help, --version, --fullscreen, --windowed and --data DIR.
#pragma once

#include <string>

// Sets start_full_screen and data_option. Returns -1 when the game should start, otherwise
// the exit status; what to print goes to out (standard output) and err (standard error).
int read_command_line(int argc, const char* const* argv, std::string& out, std::string& err);
