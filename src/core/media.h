// The library, the window, every picture, font and sound, and their release.
#pragma once

#include <allegro5/allegro_audio.h>

void init_display_and_media(int mode);   // 0 start-up (windowed), 1 the F11 switch (full screen)
void release_display_and_media();        // saves pic.png, fades out, frees everything

// Sounds are started and never tracked; a machine without a sound device stays silent.
void play_sound(int index, float gain, float speed, ALLEGRO_PLAYMODE mode = ALLEGRO_PLAYMODE_ONCE);
void stop_sounds();
void hold_sounds(bool held);
void apply_sound_setting();    // sound_setting off silences every sound, the ones playing too; on brings them back   // a pause holds every sound where it is; they go on from there
