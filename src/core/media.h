// The library, the window, every picture, font and sound, and their release.
#pragma once

#include <allegro5/allegro_audio.h>

// 0 start-up (windowed, unless the command line or the settings ask for full screen); then the F11
// switch: 1 to full screen, 2 back to a window.
void init_display_and_media(int mode);
void release_display_and_media();        // saves pic.png, fades out, frees everything

// Sounds are started and never tracked; a machine without a sound device stays silent.
void play_sound(int index, float gain, float speed, ALLEGRO_PLAYMODE mode = ALLEGRO_PLAYMODE_ONCE);
void stop_sounds();
void hold_sounds(bool held);
void apply_sound_setting();    // sound_setting off silences every sound, the ones playing too; on brings them back   // a pause holds every sound where it is; they go on from there
