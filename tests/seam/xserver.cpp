/*
 * Drives the X server directly for the seam tests. A second Xlib connection, opened on first use,
 * sends XTest keys, reads single pixels from the root window and finds where the game window lies.
 * open_test_screen brings up the library once and gives each new window the keyboard. The calls
 * that use the connection, apart from screen_width and screen_height, hold x_lock, since a test
 * thread may send keys while the main thread syncs or reads pixels.
 */
#include "seam/xserver.h"

#include "core/seam.h"
#include "core/state.h"

#include <allegro5/allegro_x.h>

#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>

#include <mutex>

static Display* x = nullptr;  // our own connection, beside the library's
static std::mutex x_lock;     // keys may be sent from a second thread

static Display* connection() {
    if (!x) x = XOpenDisplay(nullptr);
    return x;
}

void open_test_screen(int mode) {
    // The library, keyboard and mouse are installed and the game state reset only on the first
    // call. Later calls just open the screen again.
    if (!al_is_system_installed()) {
        al_install_system(ALLEGRO_VERSION_INT, nullptr);
        al_install_keyboard();
        al_install_mouse();
        reset_game_state();  // the start values, the window's start size among them
    }
    display = seam_open_screen(mode);
    // Without a window manager nobody gives the new window the keyboard: the test does.
    if (display) {
        std::lock_guard<std::mutex> hold(x_lock);
        // With no window manager the new window would not get the keyboard, so XTest keys would
        // reach nothing. XSync applies the focus change before any key is sent.
        XSetInputFocus(connection(), al_get_x_window_id(display), RevertToParent, CurrentTime);
        XSync(connection(), False);
    }
}

void close_test_screen() {
    if (display) seam_close_screen();
    display = nullptr;
}

void send_key(const char* name, bool down) {
    std::lock_guard<std::mutex> hold(x_lock);
    KeyCode code = XKeysymToKeycode(connection(), XStringToKeysym(name));
    // XTest makes the server treat the event as one from a real keyboard, so the library receives
    // it as it would a player's key.
    XTestFakeKeyEvent(connection(), code, down, CurrentTime);
    XFlush(connection());
}

void tap_key(const char* name) {
    send_key(name, true);
    send_key(name, false);
}

void wait_for_x() {
    std::lock_guard<std::mutex> hold(x_lock);
    XSync(connection(), False);
}

unsigned long screen_pixel(int px, int py) {
    std::lock_guard<std::mutex> hold(x_lock);
    Display* d = connection();
    XImage* image = XGetImage(d, DefaultRootWindow(d), px, py, 1, 1, AllPlanes, ZPixmap);
    // 0xFFFFFFFF cannot come from a real pixel, which is masked to 24 bits, so a failed read fails
    // any colour check.
    if (!image) return 0xFFFFFFFF;
    unsigned long p = XGetPixel(image, 0, 0) & 0xFFFFFF;
    XDestroyImage(image);
    return p;
}

int screen_width() { return DisplayWidth(connection(), DefaultScreen(connection())); }
int screen_height() { return DisplayHeight(connection(), DefaultScreen(connection())); }

void window_origin(int* wx, int* wy) {
    std::lock_guard<std::mutex> hold(x_lock);
    Display* d = connection();
    Window child;
    *wx = *wy = -1;
    // Translating the window's 0,0 into root coordinates gives its place on the screen. With no
    // display open the result stays -1, -1.
    if (display) XTranslateCoordinates(d, al_get_x_window_id(display), DefaultRootWindow(d), 0, 0, wx, wy, &child);
}
