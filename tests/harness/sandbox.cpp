// A throw-away game folder: media/ with the real art and sounds, and fixture or real content.
#include "harness/sim.h"

#include "board/deal.h"
#include "content/words.h"
#include "core/media.h"

#include <ftw.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <vector>

static const std::string source_dir = ODSLONA_SOURCE_DIR;
static std::vector<std::string> sandboxes;
static std::string first_folder;

// Removes an entry without following it: media/ holds links to the real art, which must stay.
static int remove_entry(const char* path, const struct stat*, int, struct FTW*) {
    std::remove(path);
    return 0;
}

void remove_sandboxes() {
    if (!first_folder.empty() && chdir(first_folder.c_str()) != 0) return;
    for (const std::string& root : sandboxes) nftw(root.c_str(), remove_entry, 16, FTW_DEPTH | FTW_PHYS);
    sandboxes.clear();
}

// The test's own thread may still be writing into them: a few tries, and the working folder stays
// where it is, so that nothing it writes lands outside a sandbox.
void remove_sandboxes_of_hung_test() {
    for (int tries = 0; tries < 5; tries++) {
        bool left = false;
        for (const std::string& root : sandboxes) {
            nftw(root.c_str(), remove_entry, 16, FTW_DEPTH | FTW_PHYS);
            left = left || access(root.c_str(), F_OK) == 0;
        }
        if (!left) return;
        usleep(100000);
    }
}

static void link_media(const std::string& name) {
    std::string from = source_dir + "/media/" + name, to = "media/" + name;
    if (symlink(from.c_str(), to.c_str()) != 0) throw std::runtime_error("cannot link " + to);
}

std::string fixture_answer(int puzzle, int which) {
    // Answers are made of letters a-z only, so that the scripts can type them.
    std::string tag(1, (char)('a' + puzzle % 26));
    if (puzzle >= 26) tag += (char)('a' + puzzle / 26 - 1);
    return (which == 4 ? "haslo " : "drugie ") + tag;
}

std::string read_text(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

std::string make_temp_folder(const std::string& name) {
    const char* tmp = getenv("TMPDIR");
    std::string pattern = std::string(tmp && *tmp ? tmp : "/tmp") + "/" + name + "-XXXXXX";
    if (!mkdtemp(&pattern[0])) throw std::runtime_error("cannot make a folder for " + name);
    if (first_folder.empty()) {
        char here[4096];
        first_folder = getcwd(here, sizeof here) ? here : "/";
    }
    sandboxes.push_back(pattern);
    return pattern;
}

void use_user_folders_in(const std::string& root) {
    const char* names[][2] = {{"XDG_DATA_HOME", "/data"}, {"XDG_CONFIG_HOME", "/config"},
                              {"XDG_STATE_HOME", "/state"}, {"XDG_CACHE_HOME", "/cache"}};
    for (auto& name : names) {
        std::string folder = root + name[1];
        mkdir(folder.c_str(), 0755);
        setenv(name[0], folder.c_str(), 1);
    }
    // The sound library keeps its socket and cookie here, not in a pulse-* folder of $TMPDIR.
    std::string run = root + "/run";
    mkdir(run.c_str(), 0700);
    setenv("XDG_RUNTIME_DIR", run.c_str(), 1);
}

std::string make_sandbox(const SandboxContent& content) {
    std::string root = make_temp_folder("odslona-test");
    if (chdir(root.c_str()) != 0) throw std::runtime_error("cannot enter the sandbox");
    mkdir("media", 0755);
    use_user_folders_in(root);
    for (const char* name : {"elecc.png", "M L.png", "lit.png", "tlo3.png", "arial.ttf", "arialbd.ttf", "samp"})
        link_media(name);
    if (content.real_content) {
        for (const char* name : {"bazaH.txt", "data.txt", "obrazki"}) link_media(name);
        return root;
    }
    std::string plain;
    for (const std::string& w : content.words) plain += w + "q";
    for (char& c : plain) c = (char)((unsigned char)c + word_file_offset);
    std::ofstream("media/bazaH.txt", std::ios::binary) << plain;
    std::ofstream data("media/data.txt", std::ios::binary);
    for (int i = 0; i < content.puzzles; i++) {
        if (i) data << "\n";
        data << "zrodlo " << i << "/Kategoria " << i << "/Podpowiedz " << i << "/HASLO " << i << "/"
             << fixture_answer(i, 4) << "/" << fixture_answer(i, 5) << "/";
    }
    return root;
}

void boot_game() {
    init_display_and_media(0);
    load_content();
    init_tile_geometry();
}
