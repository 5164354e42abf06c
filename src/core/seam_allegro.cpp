// The seam bound to Allegro: real time, the real display, keyboard and mouse.
#include "core/seam.h"
#include "core/state.h"

#include <algorithm>

static ALLEGRO_EVENT_QUEUE* key_queue = nullptr;
// A full-screen window larger than 1024 x 768 shows the scene scaled to fit and centred.
static float view_scale = 1.0f, view_x = 0.0f, view_y = 0.0f;
static bool screen_ok = false;

double seam_now() { return al_get_time(); }
void seam_rest(double seconds) { al_rest(seconds); }
void seam_flip() { al_flip_display(); }

// ---- Key presses latched between polls ----
// A key counts as down in a poll when it went down at any time since the previous poll, so a
// tap shorter than a slow frame is not lost. The presses come from a queue of their own.
static ALLEGRO_EVENT_QUEUE* latch_queue = nullptr;

static void latch_presses(ALLEGRO_KEYBOARD_STATE* state) {
    if (!latch_queue) {
        latch_queue = al_create_event_queue();
        if (latch_queue) al_register_event_source(latch_queue, al_get_keyboard_event_source());
        return;
    }
    ALLEGRO_EVENT e;
    while (al_get_next_event(latch_queue, &e)) {
        int k = e.keyboard.keycode;
        if (e.type == ALLEGRO_EVENT_KEY_DOWN && k > 0 && k < ALLEGRO_KEY_MAX)
            state->__key_down__internal__[k / 32] |= 1u << (k % 32);
    }
}

void seam_poll_keyboard(ALLEGRO_KEYBOARD_STATE* state) {
    if (!al_is_keyboard_installed()) return;
    al_get_keyboard_state(state);
    latch_presses(state);
}

void seam_poll_mouse(ALLEGRO_MOUSE_STATE* state) {
    if (!al_is_mouse_installed()) return;
    al_get_mouse_state(state);
    state->x = (int)((state->x - view_x) / view_scale);
    state->y = (int)((state->y - view_y) / view_scale);
}

void seam_warp_mouse(int x, int y) {
    if (display && al_is_mouse_installed())
        al_set_mouse_xy(display, (int)(x * view_scale + view_x), (int)(y * view_scale + view_y));
}

void seam_open_key_queue() {
    if (!key_queue) {
        key_queue = al_create_event_queue();
        if (al_is_keyboard_installed()) al_register_event_source(key_queue, al_get_keyboard_event_source());
    }
    al_flush_event_queue(key_queue);
}

bool seam_next_key_event(ALLEGRO_EVENT* event) {
    ALLEGRO_EVENT e;
    if (!key_queue || !al_get_next_event(key_queue, &e)) return false;
    if (e.type != ALLEGRO_EVENT_KEY_CHAR) e.keyboard.unichar = 0;
    *event = e;
    return true;
}

void seam_close_key_queue() {
    if (key_queue) al_flush_event_queue(key_queue);
}

static void fit_view(ALLEGRO_DISPLAY* d) {
    int w = al_get_display_width(d), h = al_get_display_height(d);
    view_scale = std::min(w / 1024.0f, h / 768.0f);
    view_x = (w - 1024 * view_scale) / 2;
    view_y = (h - 768 * view_scale) / 2;
    ALLEGRO_TRANSFORM t;
    al_identity_transform(&t);
    al_scale_transform(&t, view_scale, view_scale);
    al_translate_transform(&t, view_x, view_y);
    al_set_target_backbuffer(d);
    al_clear_to_color(al_map_rgb(0, 0, 0));
    al_use_transform(&t);
}

ALLEGRO_DISPLAY* seam_open_screen(int mode) {
    ALLEGRO_DISPLAY* d = nullptr;
    view_scale = 1.0f; view_x = view_y = 0.0f;
    // The round's build-up draws its tiles over what is already on screen: ask for flips that
    // copy the back buffer, so it keeps its contents from frame to frame.
    al_set_new_display_option(ALLEGRO_SWAP_METHOD, 1, ALLEGRO_SUGGEST);
    if (mode == mode_accepted) {
        // Exclusive 1024 x 768 modes are often refused; then a full-screen window shows
        // the scene scaled, and failing that the game stays in a window.
        al_set_new_display_flags(ALLEGRO_FULLSCREEN);
        d = al_create_display(1024, 768);
        if (!d) {
            al_set_new_display_flags(ALLEGRO_FULLSCREEN_WINDOW);
            d = al_create_display(1024, 768);
        }
    }
    if (!d) {
        al_set_new_display_flags(ALLEGRO_WINDOWED);
        d = al_create_display(1024, 768);
    }
    screen_ok = d != nullptr;
    if (d) {
        al_set_window_title(d, "Odsłona");
        fit_view(d);
    }
    return d;
}

void seam_close_screen() {
    if (key_queue) { al_destroy_event_queue(key_queue); key_queue = nullptr; }
    if (display) al_destroy_display(display);
    screen_ok = false;
}

bool seam_has_screen() { return screen_ok; }

void seam_target_screen() {
    if (display) al_set_target_backbuffer(display);
}
