// The command line: a few options for players and packagers; it wins over settings.ini.
#include "shell/command_line.h"

#include "content/answers.h"
#include "core/state.h"

#include <sys/stat.h>

#ifndef ODSLONA_VERSION
#define ODSLONA_VERSION "1.1"
#endif

static const char* const help_text =
    "Usage: odslona [OPTION]...\n"
    "Odsłona: a word-and-picture quiz for one to three players at one keyboard (in Polish).\n"
    "\n"
    "  --fullscreen   start in full screen\n"
    "  --windowed     start in a window (the default unless settings.ini says otherwise)\n"
    "  --data DIR     read the game's media from DIR\n"
    "  --check-answer N TEXT\n"
    "                 tell whether the game accepts TEXT as the answer to puzzle N (counted\n"
    "                 from 0, as the lines of data.txt) and exit: 0 yes, 1 no, 2 an error\n"
    "  --help         show this help and exit\n"
    "  --version      show the version and exit\n"
    "\n"
    "A folder that holds the game's media in media/ runs as it is. Elsewhere the media come\n"
    "from --data, $ODSLONA_DATA or the installed folder, and the game keeps its files in\n"
    "$XDG_DATA_HOME/odslona (bank.txt, nowe_slowa.txt) and $XDG_CACHE_HOME/odslona.\n"
    "\n"
    "Keys: Esc or Pause pauses (T there ends the game), F2 between turns opens the\n"
    "settings, F8 turns sound off and on, F11 full screen on and off.\n"
    "A turn lasts about 20 s (turn_time = normal), 29 s (long) or 39 s (longest).\n"
    "Settings: $XDG_CONFIG_HOME/odslona/settings.ini, lines such as\n"
    "  players = Ala, Ola, Ela      turn_time = long      sound = off\n"
    "  fullscreen = no              window = 1024x768\n";

static bool is_folder(const std::string& path) {
    struct stat s;
    return stat(path.c_str(), &s) == 0 && S_ISDIR(s.st_mode);
}

// Returns an exit status when the program should stop (0 after help or version, 2 on a bad option,
// or the check's own status) and -1 when the game should start; out and err hold the text for main
// to print.
int read_command_line(int argc, const char* const* argv, std::string& out, std::string& err) {
    // The setting is taken first so that a later --fullscreen or --windowed overrides it; when
    // both are given, the last one wins.
    start_full_screen = fullscreen_setting;
    data_option.clear();
    bool check_wanted = false;
    std::string check_number, check_text;
    for (int i = 1; i < argc; i++) {
        std::string arg = argv[i];
        std::string folder;
        bool folder_given = false;
        // Help or version returns at once, even if unknown options follow; an unknown option
        // earlier has already returned 2.
        if (arg == "--help" || arg == "-h") {
            out = help_text;
            return 0;
        } else if (arg == "--version") {
            out = "odslona " ODSLONA_VERSION "\n";
            return 0;
        } else if (arg == "--fullscreen") {
            start_full_screen = true;
        } else if (arg == "--windowed") {
            start_full_screen = false;
        } else if (arg == "--check-answer") {
            // Two more arguments are needed: with "odslona --check-answer 3" argc is 3, so i + 2 =
            // 3 >= 3 and this is an error.
            if (i + 2 >= argc) {
                err = "odslona: --check-answer needs a puzzle number and a text (try --help)\n";
                return 2;
            }
            check_wanted = true;
            // A later --check-answer overwrites these, so only the last one is answered.
            check_number = argv[++i];
            check_text = argv[++i];
        } else if (arg == "--data") {
            if (i + 1 >= argc) {
                err = "odslona: --data needs a folder (try --help)\n";
                return 2;
            }
            folder = argv[++i];
            folder_given = true;
        } else if (arg.compare(0, 7, "--data=") == 0) {
            // "--data=" with nothing after it gives an empty folder, which stat rejects below.
            folder = arg.substr(7);
            folder_given = true;
        } else {
            err = "odslona: unknown option '" + arg + "' (try --help)\n";
            return 2;
        }
        if (folder_given) {
            if (!is_folder(folder)) {
                err = "odslona: --data: no such folder: " + folder + "\n";
                return 2;
            }
            while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
            // Each --data is checked on its own, and the last one given is kept.
            data_option = folder;
        }
    }
    // Answered after the whole line is read: --data may come after it.
    if (check_wanted) return check_answer_command(check_number, check_text, out, err);
    // -1 tells main to go on and check the media before starting the game.
    return -1;
}
