// The two ends of a display: the one-time switch to full screen and the shut-down. Both
// write the bank first, so that nothing of the session depends on the picture's save.
#include "shell/display.h"

#include "content/bank.h"
#include "core/frame_log.h"
#include "core/media.h"
#include "core/paths.h"
#include "core/seam.h"
#include "core/settings.h"
#include "core/state.h"

#include <allegro5/allegro.h>

#include <cstdio>

void switch_display() {
    log_mark("begin switch");
    // A copy in memory outlives the display, in case pic.png cannot be written or read back.
    int flags = al_get_new_bitmap_flags();
    al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
    ALLEGRO_BITMAP* kept = al_clone_bitmap(picture);
    al_set_new_bitmap_flags(flags);

    save_bank();
    bool to_full = !full_screen_now;
    release_display_and_media();
    init_display_and_media(to_full ? 1 : 2);
    fullscreen_setting = to_full;  // the next start opens as this one ends
    save_settings();
    // The puzzle picture, with whatever was drawn into it, comes back from pic.png.
    ALLEGRO_BITMAP* saved = al_load_bitmap(picture_file().c_str());
    if (!saved && kept) saved = al_clone_bitmap(kept);
    if (saved) {
        al_destroy_bitmap(picture);
        picture = saved;
    }
    if (kept) al_destroy_bitmap(kept);
    seam_target_screen();
    log_mark("end switch");
}

void shut_down() {
    quit_requested = 1;  // the game is ending: no pause from here on
    save_bank();
    release_display_and_media();
    std::remove(picture_file().c_str());
}

void save_on_lost_display() {
    save_bank();
    std::remove(picture_file().c_str());
}
