// The test side of the seam: a virtual clock that a rest advances at once, a scripted
// timeline of keys and mouse, and a memory bitmap for a screen. Plus a sandbox folder
// holding media/ with the game's real art and small fixture content.
#pragma once

#include <allegro5/allegro.h>

#include <functional>
#include <string>
#include <vector>

// ---- clock, screen and script ----
void sim_start(int screen_width = 1, int screen_height = 1);  // time 0, empty script
double sim_clock();
long sim_flips();
ALLEGRO_BITMAP* sim_screen();
void sim_on_flip(std::function<void()> hook);     // runs before each flip counts
void sim_set_deadline(double seconds);            // a run past this virtual time fails the test

void sim_key(double at, int keycode, int unichar = 0, double hold = 0.05);   // press, char, release
void sim_key_down(double at, int keycode);                                    // press only
void sim_key_up(double at, int keycode);
double sim_type(double at, const std::string& utf8, double gap = 0.35);      // returns the time after
void sim_mouse(double at, int x, int y, int buttons);
// The players end the game: Escape opens the pause screen, T answers its question 0.05 s later.
void sim_quit_keys(double at);
void sim_window(double at, int outside_kind);   // the window loses its focus, gets it back, is closed (core/pause.h)
bool sim_queue_open();
std::string sim_recent_frames();   // the last flips: time, phase, entry mode and round of each

// ---- sandbox ----
struct SandboxContent {
    std::vector<std::string> words;   // written scrambled into media/bazaH.txt, each followed by "q"
    int puzzles = 13;                 // fixture lines "zrodlo N/Kategoria N/Podpowiedz N/HASLO N/haslo N/drugie N/"
    bool real_content = false;        // use the shipped bazaH.txt, data.txt and obrazki/ instead
};
std::string make_sandbox(const SandboxContent& content);   // creates it and changes into it
// An empty folder in $TMPDIR (or /tmp), removed with the sandboxes at the end of the test.
std::string make_temp_folder(const std::string& name);
void remove_sandboxes();
void remove_sandboxes_of_hung_test();   // from another thread, while the hung test runs on
// The bank, settings, remembered state, cache and runtime files in root/data, /config, /state,
// /cache and /run:
// every test starts with its own (empty) ones, and a sandbox brings its own.
void use_user_folders_in(const std::string& root);   // back to the first working folder; removes every sandbox made so far
std::string fixture_answer(int puzzle, int which);          // fields 4 and 5 of a fixture line
std::string read_text(const std::string& path);

// Brings the game up as start-up does, minus the title: media, content, tile geometry.
void boot_game();
