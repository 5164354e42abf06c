// The seam bound to Allegro: real time, the real display, keyboard and mouse.
#include "core/seam.h"
#include "core/frame_log.h"
#include "core/pause.h"
#include "core/settings.h"
#include "core/state.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <climits>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <utility>
#include <vector>

static ALLEGRO_EVENT_QUEUE* key_queue = nullptr;
static bool key_queue_open = false;  // between turns the queue fills unread: rests must not wake on it
// Every key press and every happening of the window, for the keys of any moment and the pause.
static ALLEGRO_EVENT_QUEUE* outside_events = nullptr;
static void watch_for_quit_requests(ALLEGRO_DISPLAY* d);
// A full-screen window larger than 1024 x 768 shows the scene scaled to fit and centred.
static float view_scale = 1.0f, view_x = 0.0f, view_y = 0.0f;
static bool screen_ok = false;
// A new size loses the kept frame: this many flips from now on draw whole (see seam_frame_lost).
static int flips_drawn_whole = 0;
static bool resizable = false;       // a plain window, whose size the players choose and the game keeps
static double size_saved_at = -10;   // the settings are written at most once a second while a window is dragged
static bool size_unsaved = false;

double binding_clock() { return al_get_time(); }
double seam_now() { return al_get_time() - paused_seconds; }
bool binding_in_turn() { return key_queue_open; }
// A still screen sends the X server nothing, so a window destroyed under it would go unnoticed:
// twice a second a request naming the window lets a destroyed one raise its error.
static void touch_window() {
    static double last = 0;
    double now = al_get_time();
    if (!display || now - last < 0.5) return;
    last = now;
    al_set_window_title(display, "Odsłona");
}

static bool game_key_waiting();

// A rest is where the keys of any moment act: a pause within it lengthens it by the pause, since
// the clock stands still meanwhile. A quit request ends it at once; the rests of the shut-down keep their length.
void seam_rest_until(double when, bool until_key) {
    touch_window();
    bool ending = quit_requested;
    for (;;) {
        attend_outside();
        if (quit_requested && !ending) return;
        double left = when - seam_now();
        if (left <= 0) return;
        if (until_key && key_queue_open && game_key_waiting()) return;
        // a signal wakes nothing: a quarter of a second at most before it is seen
        if (outside_events) al_wait_for_event_timed(outside_events, nullptr, (float)std::min(left, 0.25));  // it stays queued
        else al_rest(std::min(left, 0.25));
    }
}

void seam_rest(double seconds) { seam_rest_until(seam_now() + seconds); }

// ---- A screen that keeps its last frame ----
// The build-up draws its tiles over the last frame, and a quiet frame redraws only what changed:
// both need a back buffer that still holds the last frame after a flip. Many drivers hand back
// an older buffer instead; there the game draws into a bitmap of its own, copied out at each flip.
static ALLEGRO_BITMAP* kept_frame = nullptr;
static ALLEGRO_TRANSFORM view;  // the scene's 1024 x 768 fitted to the screen

// Whether a pixel drawn before a flip is still in the back buffer after it.
static bool back_buffer_keeps_frames(ALLEGRO_DISPLAY* d) {
    if (const char* forced = getenv("ODSLONA_DISCARDED_FRAMES")) return forced[0] == '0';  // to test both ways
    al_set_target_backbuffer(d);
    ALLEGRO_COLOR mark = al_map_rgb(1, 2, 3);  // black to the eye, for the one frame it shows
    al_draw_pixel(0.5f, 0.5f, mark);
    al_flip_display();
    unsigned char r, g, b;
    al_unmap_rgb(al_get_pixel(al_get_backbuffer(d), 0, 0), &r, &g, &b);
    return r == 1 && g == 2 && b == 3;
}

void seam_flip() {
    double before = al_get_time();
    if (kept_frame) {
        al_set_target_backbuffer(display);
        al_draw_bitmap(kept_frame, 0, 0, 0);
        al_flip_display();
        al_set_target_bitmap(kept_frame);
    } else {
        al_flip_display();
    }
    if (flips_drawn_whole > 0 && !game_paused) flips_drawn_whole--;  // the game's own frames
    log_frame(al_get_time() - before);
}

bool seam_frame_lost() { return flips_drawn_whole > 0; }

// Marks key k down in a polled state, as al_key_down will read it.
static void mark_down(ALLEGRO_KEYBOARD_STATE* state, int k) {
    state->__key_down__internal__[k / 32] |= 1u << (k % 32);
}

static void mark_up(ALLEGRO_KEYBOARD_STATE* state, int k) { state->__key_down__internal__[k / 32] &= ~(1u << (k % 32)); }

// ---- Keys the game never sees ----
// The keys of any moment, keys pressed during a pause (the players answered the pause screen with
// them), and keys held through its end until they are let go.
static std::vector<std::pair<double, double>> pauses;  // recent pauses, from and to, in wall seconds
static ALLEGRO_KEYBOARD_STATE held_through_pause = {};
static bool mouse_held_through_pause = false;

static bool came_in_pause(double at) {
    for (const auto& p : pauses)
        if (at >= p.first && at <= p.second) return true;
    return false;
}

void binding_after_pause(double began, double ended) {
    if (pauses.size() >= 8) pauses.erase(pauses.begin());
    pauses.push_back({began, ended});
    if (al_is_keyboard_installed()) al_get_keyboard_state(&held_through_pause);
    ALLEGRO_MOUSE_STATE m = {};
    if (al_is_mouse_installed()) al_get_mouse_state(&m);
    mouse_held_through_pause = m.buttons != 0;
}

static bool hidden_key_event(const ALLEGRO_EVENT& e) {
    if (e.type != ALLEGRO_EVENT_KEY_DOWN && e.type != ALLEGRO_EVENT_KEY_CHAR && e.type != ALLEGRO_EVENT_KEY_UP)
        return false;
    int k = e.keyboard.keycode;
    if (k > 0 && k < ALLEGRO_KEY_MAX && al_key_down(&held_through_pause, k)) {
        if (e.type == ALLEGRO_EVENT_KEY_UP) mark_up(&held_through_pause, k);
        return true;
    }
    return is_command_key(k) || came_in_pause(e.any.timestamp);
}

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
        if (e.type == ALLEGRO_EVENT_KEY_DOWN && k > 0 && k < ALLEGRO_KEY_MAX && !is_command_key(k) &&
            !came_in_pause(e.any.timestamp))
            mark_down(state, k);
    }
}

// Keys held when the game last forgot the keys: up to the game until they are let go.
static ALLEGRO_KEYBOARD_STATE forgotten = {};

void seam_poll_keyboard(ALLEGRO_KEYBOARD_STATE* state) {
    if (!al_is_keyboard_installed()) return;
    al_get_keyboard_state(state);
    ALLEGRO_KEYBOARD_STATE held = *state;
    for (int k = 1; k < ALLEGRO_KEY_MAX; k++) {
        if (!al_key_down(&held_through_pause, k)) continue;
        if (al_key_down(state, k)) mark_up(state, k);
        else mark_up(&held_through_pause, k);  // let go: from now on it counts again
    }
    ALLEGRO_KEYBOARD_STATE pressed = {};
    latch_presses(&pressed);
    for (int k = 1; k < ALLEGRO_KEY_MAX; k++) {
        if (al_key_down(&pressed, k) || !al_key_down(&held, k)) mark_up(&forgotten, k);  // pressed again, or let go
        if (al_key_down(&forgotten, k)) mark_up(state, k);
        if (al_key_down(&pressed, k)) mark_down(state, k);
    }
    for (int k = 1; k < ALLEGRO_KEY_MAX; k++)
        if (is_command_key(k)) mark_up(state, k);
}

void seam_forget_keys() {
    if (!al_is_keyboard_installed()) return;
    ALLEGRO_KEYBOARD_STATE dropped = {};
    latch_presses(&dropped);
    al_get_keyboard_state(&forgotten);  // the turn's queue is left alone: typing ahead goes on
}

void seam_poll_mouse(ALLEGRO_MOUSE_STATE* state) {
    if (!al_is_mouse_installed()) return;
    al_get_mouse_state(state);
    // The button that opened the pause (WYJSCIE) acts again only when pressed again.
    if (mouse_held_through_pause && state->buttons == 0) mouse_held_through_pause = false;
    if (mouse_held_through_pause) state->buttons = 0;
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
    key_queue_open = true;
}

bool seam_next_key_event(ALLEGRO_EVENT* event) {
    ALLEGRO_EVENT e;
    do {
        if (!key_queue || !al_get_next_event(key_queue, &e)) return false;
    } while (hidden_key_event(e));
    if (e.type != ALLEGRO_EVENT_KEY_CHAR) e.keyboard.unichar = 0;
    *event = e;
    return true;
}

// Whether the turn's queue holds a key the game will see; the others are dropped on the way.
static bool game_key_waiting() {
    ALLEGRO_EVENT e;
    while (key_queue && al_peek_next_event(key_queue, &e)) {
        if (!hidden_key_event(e)) return true;
        al_drop_next_event(key_queue);
    }
    return false;
}

void seam_close_key_queue() {
    if (key_queue) al_flush_event_queue(key_queue);
    key_queue_open = false;
}

static void fit_view(ALLEGRO_DISPLAY* d, bool probe = true) {
    int w = al_get_display_width(d), h = al_get_display_height(d);
    view_scale = std::min(w / 1024.0f, h / 768.0f);
    view_x = (w - 1024 * view_scale) / 2;
    view_y = (h - 768 * view_scale) / 2;
    al_identity_transform(&view);
    al_scale_transform(&view, view_scale, view_scale);
    al_translate_transform(&view, view_x, view_y);
    al_set_target_backbuffer(d);
    al_clear_to_color(al_map_rgb(0, 0, 0));
    if (probe ? !back_buffer_keeps_frames(d) : kept_frame != nullptr) {
        if (kept_frame) al_destroy_bitmap(kept_frame);
        kept_frame = al_create_bitmap(w, h);
    }
    if (kept_frame) al_set_target_bitmap(kept_frame);
    else al_set_target_backbuffer(d);
    al_clear_to_color(al_map_rgb(0, 0, 0));
    al_use_transform(&view);
}

// An exclusive mode exists only where the screen lists 1024 x 768 among its modes; asked for
// elsewhere, it is refused after a second or more.
static bool exclusive_mode_exists() {
    al_set_new_display_flags(ALLEGRO_FULLSCREEN);
    ALLEGRO_DISPLAY_MODE m;
    for (int i = 0; i < al_get_num_display_modes(); i++)
        if (al_get_display_mode(i, &m) && m.width == 1024 && m.height == 768) return true;
    return false;
}

// Only a window manager makes a window full screen on request; without one the library waits a
// second for a change that never comes and leaves a plain window.
static bool window_manager_runs() {
    Display* x = XOpenDisplay(nullptr);
    if (!x) return true;  // let the library find out
    bool found = false;
    Atom check = XInternAtom(x, "_NET_SUPPORTING_WM_CHECK", True);
    if (check != None) {
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char* data = nullptr;
        if (XGetWindowProperty(x, DefaultRootWindow(x), check, 0, 1, False, XA_WINDOW, &type, &format, &count, &after,
                               &data) == Success && data) {
            found = count == 1;
            XFree(data);
        }
    }
    XCloseDisplay(x);
    return found;
}

// With no window manager, a frameless window as big as the screen, at its corner, is full screen.
static ALLEGRO_DISPLAY* screen_sized_window() {
    ALLEGRO_MONITOR_INFO m;
    if (!al_get_monitor_info(0, &m)) return nullptr;
    al_set_new_display_flags(ALLEGRO_WINDOWED | ALLEGRO_FRAMELESS);
    al_set_new_window_position(m.x1, m.y1);
    ALLEGRO_DISPLAY* d = al_create_display(m.x2 - m.x1, m.y2 - m.y1);
    al_set_new_window_position(INT_MAX, INT_MAX);  // back to "wherever the system likes"
    return d;
}

// A busy machine now and then refuses a window at the first try: one more, a moment later. The
// window has the size the players gave it last, and can be resized and maximised.
static ALLEGRO_DISPLAY* create_window() {
    al_set_new_display_flags(ALLEGRO_WINDOWED | ALLEGRO_RESIZABLE);
    int w = std::max(window_width, 320), h = std::max(window_height, 240);
    ALLEGRO_DISPLAY* d = al_create_display(w, h);
    if (!d) {
        al_rest(0.5);
        d = al_create_display(w, h);
    }
    if (d) al_set_window_constraints(d, 320, 240, 0, 0), al_apply_window_constraints(d, true);
    resizable = d != nullptr;
    return d;
}

// The window took a new size: the scene fits it anew, and the next frames are drawn whole.
static void take_new_size() {
    if (!display) return;
    al_acknowledge_resize(display);
    fit_view(display, false);
    flips_drawn_whole = 2;  // the frame under way may have begun at the old size
    if (resizable) {
        window_width = al_get_display_width(display);
        window_height = al_get_display_height(display);
        size_unsaved = true;
    }
}

static void save_size_now() {
    size_unsaved = false;
    size_saved_at = al_get_time();
    save_settings();
}

ALLEGRO_DISPLAY* seam_open_screen(int mode) {
    ALLEGRO_DISPLAY* d = nullptr;
    view_scale = 1.0f; view_x = view_y = 0.0f;
    resizable = false;
    // The round's build-up draws its tiles over what is already on screen: ask for flips that
    // copy the back buffer, so it keeps its contents from frame to frame.
    al_set_new_display_option(ALLEGRO_SWAP_METHOD, 1, ALLEGRO_SUGGEST);
    if (mode == mode_accepted) {
        // An exclusive 1024 x 768 mode where the screen lists one; else a full-screen window
        // (or, with no window manager, a frameless one as big as the screen) shows the scene
        // scaled; failing all, the game stays in a window.
        if (exclusive_mode_exists()) {
            al_set_new_display_flags(ALLEGRO_FULLSCREEN);
            d = al_create_display(1024, 768);
        }
        if (!d && window_manager_runs()) {
            al_set_new_display_flags(ALLEGRO_FULLSCREEN_WINDOW);
            d = al_create_display(1024, 768);
        }
        if (!d) d = screen_sized_window();
    }
    if (!d) d = create_window();
    screen_ok = d != nullptr;
    if (d) {
        al_set_window_title(d, "Odsłona");
        fit_view(d);
        watch_for_quit_requests(d);
    }
    return d;
}

void seam_close_screen() {
    if (size_unsaved) save_size_now();
    if (outside_events) { al_destroy_event_queue(outside_events); outside_events = nullptr; }
    if (key_queue) { al_destroy_event_queue(key_queue); key_queue = nullptr; }
    if (kept_frame) { al_destroy_bitmap(kept_frame); kept_frame = nullptr; }
    if (display) al_destroy_display(display);
    screen_ok = false;
}

bool seam_has_screen() { return screen_ok; }

void seam_target_screen() {
    if (kept_frame) al_set_target_bitmap(kept_frame);
    else if (display) al_set_target_backbuffer(display);
    else return;
    al_use_transform(&view);
}

// ---- Ending from outside: the close button, SIGTERM / SIGINT / SIGHUP, a lost display ----

static void (*save_on_loss)() = nullptr;

void seam_on_lost_display(void (*save_what_can_be_saved)()) { save_on_loss = save_what_can_be_saved; }

static void on_quit_signal(int) { quit_requested = 1; }

// Any X error (our window destroyed under us, most often) ends the game the normal way; left to
// Xlib it would end the process on the spot, without the bank.
static int on_x_error(Display*, XErrorEvent*) {
    quit_requested = 1;
    return 0;
}

// The connection itself is gone: nothing can be drawn or released any more, and the library's
// exit handlers would trip over the dead display. Save the bank, then end at once.
static int on_lost_connection(Display*) {
    static std::atomic_flag saving = ATOMIC_FLAG_INIT;
    if (saving.test_and_set()) for (;;) pause();  // another thread is saving and will end the process
    if (save_on_loss) save_on_loss();
    static const char said[] = "odslona: the connection to the display was lost; the bank is saved\n";
    if (write(2, said, sizeof said - 1) < 0) {}
    _exit(1);
}

static void watch_for_quit_requests(ALLEGRO_DISPLAY* d) {
    struct sigaction action = {};
    action.sa_handler = on_quit_signal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART | SA_RESETHAND;  // a second signal ends the game the hard way
    for (int s : {SIGTERM, SIGINT, SIGHUP}) sigaction(s, &action, nullptr);
    XSetErrorHandler(on_x_error);
    XSetIOErrorHandler(on_lost_connection);
    if (!outside_events) {
        outside_events = al_create_event_queue();
        if (al_is_keyboard_installed()) al_register_event_source(outside_events, al_get_keyboard_event_source());
    }
    al_register_event_source(outside_events, al_get_display_event_source(d));
}

bool binding_next_outside(OutsideEvent* out, double until) {
    ALLEGRO_EVENT e;
    for (;;) {
        while (outside_events && al_get_next_event(outside_events, &e)) {
            if (e.type == ALLEGRO_EVENT_KEY_DOWN) *out = {outside_key, e.keyboard.keycode};
            else if (e.type == ALLEGRO_EVENT_DISPLAY_CLOSE) *out = {outside_closed, 0};
            else if (e.type == ALLEGRO_EVENT_DISPLAY_SWITCH_OUT) *out = {outside_focus_lost, 0};
            else if (e.type == ALLEGRO_EVENT_DISPLAY_SWITCH_IN) *out = {outside_focus_back, 0};
            else if (e.type == ALLEGRO_EVENT_DISPLAY_RESIZE) take_new_size(), *out = {outside_resized, 0};
            else continue;
            return true;
        }
        if (size_unsaved && al_get_time() > size_saved_at + 1.0) save_size_now();
        double left = until - al_get_time();
        if (left <= 0 || !outside_events || quit_requested) return false;
        touch_window();
        al_wait_for_event_timed(outside_events, nullptr, (float)std::min(left, 0.5));
    }
}
