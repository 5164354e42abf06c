// Odsłona: a word-and-picture quiz for three players on one keyboard.
#include "core/paths.h"
#include "core/settings.h"
#include "core/state.h"
#include "shell/command_line.h"
#include "shell/main_loop.h"

#include <cstdio>
#include <string>

int main(int argc, char** argv) {
    // The start values first, as every test starts; then the players' settings; then the
    // command line, which wins over both.
    reset_game_state();
    load_settings();
    std::string out, err;
    int status = read_command_line(argc, argv, out, err);
    std::fputs(out.c_str(), stdout);
    std::fputs(err.c_str(), stderr);
    if (status >= 0) return status;
    if (!media_found()) {
        std::fprintf(stderr, "odslona: no game media in %s; start it from the game's folder or name the media "
                             "with --data DIR or ODSLONA_DATA\n", media_folder().c_str());
        return 1;
    }
    return run_game();
}
