// Where the game reads its media and where it writes its own files.
//
// A folder that holds the game's media in media/ runs as it is (portable): it reads media/
// and writes the plain word list there, the picture and the new words beside it. Otherwise
// the media come from --data DIR, $ODSLONA_DATA or the folder the game was installed with,
// and what the game writes goes to the player's own folders: the plain word list and the
// picture to $XDG_CACHE_HOME/odslona, the new words beside the bank in $XDG_DATA_HOME/odslona.
#pragma once

#include <string>

bool portable_folder();                             // ./media holds the game's media and no --data
std::string media_folder();                         // without a trailing slash
std::string media_file(const std::string& name);   // "lit.png", "samp/s3.ogg", "obrazki/7.jpg"
bool media_found();                                 // the media folder holds the game's sprite sheet

// Files the game writes: each call makes the folders above the file when they are missing.
std::string plain_words_file();  // pxx.txt, rewritten at every start
std::string picture_file();      // pic.png, the picture across the full-screen switch
std::string new_words_file();    // nowe_slowa.txt, appended
std::string bank_file();         // bank.txt, in the data folder even when portable
// settings.ini in $XDG_CONFIG_HOME/odslona, portable or not; make_folders makes the folders above it.
std::string settings_file(bool make_folders = false);
std::string dealt_puzzles_file();  // dealt.txt in $XDG_STATE_HOME/odslona: puzzles dealt in earlier games
std::string photos_folder();       // zdjecia/ in $XDG_DATA_HOME/odslona, made when missing; with a trailing slash
