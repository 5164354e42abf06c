// The library, the window and the media files: loaded at start-up, once more around the
// full-screen switch, and released at shut-down.
#include "core/media.h"

#include "core/frame_log.h"
#include "core/pace.h"
#include "core/paths.h"
#include "core/seam.h"
#include "core/state.h"

#include <allegro5/allegro_acodec.h>
#include <allegro5/allegro_image.h>
#include <allegro5/allegro_ttf.h>

#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <string>

// A file the game cannot do without: say which and stop before anything draws with it.
static void give_up(const char* what) {
    std::fprintf(stderr, "odslona: %s\n", what);
    std::exit(1);
}

static ALLEGRO_BITMAP* must_load_bitmap(const char* name) {
    std::string path = media_file(name);
    ALLEGRO_BITMAP* b = al_load_bitmap(path.c_str());
    if (!b) give_up(("cannot load " + path + " (missing or not a picture)").c_str());
    return b;
}

static ALLEGRO_FONT* must_load_font(const char* name, int size) {
    std::string path = media_file(name);
    ALLEGRO_FONT* f = al_load_ttf_font(path.c_str(), size, 0);
    if (!f) give_up(("cannot load the font " + path).c_str());
    return f;
}

// Audio comes up only when a sound device answers; Allegro aborts on audio calls after a
// failed install, so from then on the game plays silently.
static void start_audio() {
    if (sound_on) return;
    if (!al_install_audio()) return;
    al_init_acodec_addon();
    if (!al_reserve_samples(9)) {
        al_uninstall_audio();
        return;
    }
    sound_on = true;
    apply_sound_setting();
}

void play_sound(int index, float gain, float speed, ALLEGRO_PLAYMODE mode) {
    // The players may want silence (sound = off) on a machine that has sound.
    if (sound_on && sound_setting && samples[index]) al_play_sample(samples[index], gain, 0.0f, speed, mode, nullptr);
}

void stop_sounds() {
    if (sound_on) al_stop_samples();
}

void apply_sound_setting() {
    if (sound_on) al_set_mixer_gain(al_get_default_mixer(), sound_setting ? 1.0f : 0.0f);
}

void hold_sounds(bool held) {
    if (sound_on) al_set_mixer_playing(al_get_default_mixer(), !held);
}

void init_display_and_media(int mode) {
    if (!al_install_system(ALLEGRO_VERSION_INT, atexit)) give_up("cannot start the Allegro library");
    al_install_keyboard();
    al_install_mouse();
    al_init_image_addon();
    std::srand((unsigned)std::time(nullptr));
    al_init_font_addon();
    al_init_ttf_addon();
    start_audio();

    int screen = mode == mode_word && start_full_screen ? 1 : mode;  // --fullscreen opens full screen at once
    display = seam_open_screen(screen == 1 ? 1 : 0);
    full_screen_now = screen == 1;
    if (!seam_has_screen()) give_up("cannot open the game window (is there a display?)");

    scene_buffer = al_create_bitmap(1024, 768);
    picture = al_create_bitmap(560, 400);
    spin_sprite = al_create_bitmap(66, 66);

    sprite_sheet = must_load_bitmap("elecc.png");
    figure_sheet = must_load_bitmap("M L.png");
    letter_sheet = must_load_bitmap("lit.png");
    background = must_load_bitmap("tlo3.png");
    al_convert_mask_to_alpha(sprite_sheet, al_map_rgb(255, 0, 255));

    font_bold_28 = must_load_font("arialbd.ttf", 28);
    font_bold_20 = must_load_font("arialbd.ttf", 20);
    font_regular_40 = must_load_font("arial.ttf", 40);

    for (int k = 0; k < sound_count; k++) {
        std::string path = media_file("samp/s" + std::to_string(k) + ".ogg");
        if (!sound_on) break;
        samples[k] = al_load_sample(path.c_str());
        // A sound is not worth stopping the game for: it is skipped, and said once, at start-up.
        if (!samples[k] && mode == mode_word)
            std::fprintf(stderr, "odslona: cannot load the sound %s (missing or not Ogg Vorbis); playing on without it\n",
                         path.c_str());
    }

    if (mode == mode_word)
        for (int i = 0; i < 35; i++) board_letters[i] = tile_empty;

    al_set_target_bitmap(spin_sprite);
    al_clear_to_color(al_map_rgba(0, 0, 0, 0));
    al_draw_bitmap_region(sprite_sheet, 144, 164, 66, 66, 0, 0, 0);
    seam_target_screen();
}

static void destroy_bitmap(ALLEGRO_BITMAP*& b) {
    if (b) al_destroy_bitmap(b);
    b = nullptr;
}

void release_display_and_media() {
    std::string saved = picture_file();
    std::remove(saved.c_str());  // a picture that cannot be saved must not bring back an old one
    al_save_bitmap(saved.c_str(), picture);
    log_mark("begin fade");
    run_fade(50, 0.005, [](int) { return 10 / 255.0f; }, 60, 80, 5);  // each step darkens by 10 / 255
    log_mark("end fade");
    seam_close_screen();
    display = nullptr;
    destroy_bitmap(sprite_sheet);
    destroy_bitmap(figure_sheet);
    destroy_bitmap(letter_sheet);
    destroy_bitmap(picture);
    destroy_bitmap(background);
    destroy_bitmap(spin_sprite);
    destroy_bitmap(scene_buffer);
    al_destroy_font(font_bold_28);
    al_destroy_font(font_bold_20);
    al_destroy_font(font_regular_40);
    font_bold_28 = font_bold_20 = font_regular_40 = nullptr;
    stop_sounds();
    for (ALLEGRO_SAMPLE*& s : samples) {
        if (s) al_destroy_sample(s);
        s = nullptr;
    }
}
