// The seam bound to a virtual clock and a scripted input timeline.
#include "core/seam.h"
#include "harness/drawn.h"
#include "core/pause.h"
#include "core/state.h"
#include "harness/sim.h"

#include <algorithm>
#include <cstdio>
#include <deque>
#include <stdexcept>

namespace {
struct Happening {
    double at;
    long order;
    int kind;  // 0 key down, 1 key char, 2 key up, 3 mouse, or 10 + an outside_ kind of the window
    int keycode, unichar, x, y, buttons;
    bool repeat;
};
double now_ = 0, deadline_ = 4 * 3600;
long flips_ = 0, order_ = 0;
std::vector<Happening> script_;
size_t next_ = 0;
ALLEGRO_KEYBOARD_STATE keys_ = {};
ALLEGRO_KEYBOARD_STATE latched_ = {};  // keys that went down since the last poll, as the game's seam latches them
ALLEGRO_KEYBOARD_STATE forgotten_ = {};  // keys held when the game last forgot the keys
ALLEGRO_MOUSE_STATE mouse_ = {};
std::deque<ALLEGRO_EVENT> queue_;
bool queue_open_ = false;
std::deque<OutsideEvent> outside_;  // pause keys, and every key while paused; the window's happenings
bool mouse_held_through_pause_ = false;
ALLEGRO_KEYBOARD_STATE held_through_pause_ = {};  // keys that went down in a pause: hidden until let go
ALLEGRO_BITMAP* screen_ = nullptr;
int screen_w_ = 1, screen_h_ = 1;
std::function<void()> on_flip_;
// The last flips, for the report on a hung test.
struct FlipSeen {
    long flip;
    double at;
    int phase, mode, round;
};
FlipSeen recent_[8];

void add(Happening h) {
    h.order = order_++;
    auto at = std::upper_bound(script_.begin() + next_, script_.end(), h, [](const Happening& a, const Happening& b) {
        return a.at < b.at || (a.at == b.at && a.order < b.order);
    });
    script_.insert(at, h);
}

void set_key(int k, bool down) {
    unsigned bit = 1u << (k % 32);
    if (down) latched_.__key_down__internal__[k / 32] |= bit;
    if (down) keys_.__key_down__internal__[k / 32] |= bit;
    else keys_.__key_down__internal__[k / 32] &= ~bit;
}

// As in the game: the keys of any moment, and the keys that answer the pause screen, reach only
// the pause; the game never sees them.
void deliver(const Happening& h) {
    if (h.kind >= 10) {
        outside_.push_back({h.kind - 10, 0});
        return;
    }
    if (h.kind == 3) {
        mouse_.x = h.x; mouse_.y = h.y; mouse_.buttons = h.buttons;
        if (mouse_held_through_pause_ && h.buttons == 0) mouse_held_through_pause_ = false;
        return;
    }
    unsigned bit = 1u << (h.keycode % 32);
    unsigned& held = held_through_pause_.__key_down__internal__[h.keycode / 32];
    bool hidden = is_command_key(h.keycode) || game_paused || (held & bit);
    if (h.kind == 0 && hidden) outside_.push_back({outside_key, h.keycode});
    if (h.kind == 0 && game_paused) held |= bit;
    if (h.kind == 2) set_key(h.keycode, false), held &= ~bit;
    if (hidden) return;
    if (h.kind == 0) set_key(h.keycode, true);
    if (!queue_open_) return;
    ALLEGRO_EVENT e = {};
    e.type = h.kind == 0 ? ALLEGRO_EVENT_KEY_DOWN : h.kind == 1 ? ALLEGRO_EVENT_KEY_CHAR : ALLEGRO_EVENT_KEY_UP;
    e.keyboard.keycode = h.keycode;
    e.keyboard.unichar = h.kind == 1 ? h.unichar : 0;
    e.keyboard.repeat = h.repeat;
    e.any.timestamp = h.at;
    queue_.push_back(e);
}

void advance_to(double t) {
    if (t > deadline_) throw std::runtime_error("the game ran past the test's virtual deadline");
    now_ = std::max(now_, t);
    while (next_ < script_.size() && script_[next_].at <= now_) deliver(script_[next_++]);
}
}  // namespace

void sim_start(int w, int h) {
    now_ = 0; flips_ = 0; order_ = 0; next_ = 0;
    for (FlipSeen& f : recent_) f = FlipSeen();
    deadline_ = 4 * 3600;
    script_.clear(); queue_.clear(); queue_open_ = false;
    outside_.clear(); mouse_held_through_pause_ = false; held_through_pause_ = ALLEGRO_KEYBOARD_STATE();
    quit_requested = 0; game_paused = false; paused_seconds = 0;  // a fresh seam: no pause, no quit
    keys_ = latched_ = forgotten_ = ALLEGRO_KEYBOARD_STATE(); mouse_ = ALLEGRO_MOUSE_STATE();
    screen_w_ = w; screen_h_ = h;
    if (screen_) al_destroy_bitmap(screen_);
    screen_ = nullptr;
    on_flip_ = nullptr;
}

double sim_clock() { return now_; }
long sim_flips() { return flips_; }
ALLEGRO_BITMAP* sim_screen() { return screen_; }
void sim_on_flip(std::function<void()> hook) { on_flip_ = std::move(hook); }
void sim_set_deadline(double seconds) { deadline_ = seconds; }
bool sim_queue_open() { return queue_open_; }

std::string sim_recent_frames() {
    std::string list;
    for (long f = std::max(1L, flips_ - 7); f <= flips_; f++) {
        const FlipSeen& s = recent_[f % 8];
        char line[120];
        std::snprintf(line, sizeof line, "    %ld: %.4f s, phase %d, mode %d, round %d\n", s.flip, s.at, s.phase, s.mode,
                      s.round);
        list += line;
    }
    return list;
}

void sim_key(double at, int keycode, int unichar, double hold) {
    add({at, 0, 0, keycode, 0, 0, 0, 0, false});
    if (unichar) add({at, 0, 1, keycode, unichar, 0, 0, 0, false});
    // A held key repeats its character like a desktop keyboard: after 0.5 s, 25 times a second.
    if (unichar)
        for (double t = at + 0.5; t < at + hold; t += 0.04) add({t, 0, 1, keycode, unichar, 0, 0, 0, true});
    add({at + hold, 0, 2, keycode, 0, 0, 0, 0, false});
}

double sim_type(double at, const std::string& utf8, double gap) {
    for (size_t i = 0; i < utf8.size();) {
        unsigned char lead = utf8[i];
        int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
        int c = length == 1 ? lead : lead & (0xFF >> (length + 1));
        for (int k = 1; k < length && i + k < utf8.size(); k++) c = (c << 6) | (utf8[i + k] & 0x3F);
        i += length;
        // the physical key matters only for the polled state: a letter's own key, or one the game never tests
        int keycode = (c >= 'a' && c <= 'z') ? ALLEGRO_KEY_A + (c - 'a')
                    : (c >= 'A' && c <= 'Z') ? ALLEGRO_KEY_A + (c - 'A')
                    : c == ' ' ? ALLEGRO_KEY_SPACE : ALLEGRO_KEY_OPENBRACE;
        sim_key(at, keycode, c, 0.05);
        at += gap;
    }
    return at;
}

void sim_key_down(double at, int keycode) { add({at, 0, 0, keycode, 0, 0, 0, 0, false}); }
void sim_key_up(double at, int keycode) { add({at, 0, 2, keycode, 0, 0, 0, 0, false}); }

void sim_mouse(double at, int x, int y, int buttons) { add({at, 0, 3, 0, 0, x, y, buttons, false}); }
void sim_quit_keys(double at) {
    sim_key(at, ALLEGRO_KEY_ESCAPE, 27);
    sim_key(at + 0.05, ALLEGRO_KEY_T, 't');
}
void sim_window(double at, int outside_kind) { add({at, 0, 10 + outside_kind, 0, 0, 0, 0, 0, false}); }

// The seam as the game sees it.
double binding_clock() { return now_; }
double seam_now() { return now_ - paused_seconds; }
bool binding_in_turn() { return queue_open_; }

bool binding_next_outside(OutsideEvent* e, double until) {
    advance_to(now_);
    for (;;) {
        if (!outside_.empty()) {
            *e = outside_.front();
            outside_.pop_front();
            return true;
        }
        if (quit_requested) return false;
        if (next_ >= script_.size() || script_[next_].at > until) {
            advance_to(until);  // a pause nobody answers runs into the test's deadline
            return false;
        }
        advance_to(script_[next_].at);
    }
}

void binding_after_pause(double, double) { mouse_held_through_pause_ = mouse_.buttons != 0; }

// Like the game's binding: the keys of any moment act in a rest, and a pause lengthens it; a key
// event in the open queue, or one due before `when`, ends the rest.
void seam_rest_until(double when, bool until_key) {
    advance_to(now_);
    bool ending = quit_requested;
    for (;;) {
        attend_outside();
        if (quit_requested && !ending) return;
        double wall = paused_seconds == 0 ? when : when + paused_seconds;  // when the game's clock reads `when`
        if (wall <= now_) return;
        bool wake = until_key && queue_open_;
        if (wake && !queue_.empty()) return;
        double until = wall;
        for (size_t i = next_; i < script_.size(); i++)
            if (script_[i].kind != 3) {
                until = std::min(until, script_[i].at);
                break;
            }
        advance_to(std::max(now_, until));
    }
}

void seam_rest(double seconds) { seam_rest_until(seam_now() + std::max(0.0, seconds)); }

bool seam_frame_lost() { return false; }  // the memory screen keeps its size

void seam_flip() {
    if (on_flip_) on_flip_();
    flips_++;
    recent_[flips_ % 8] = {flips_, now_, game_phase, turn_context.entry_mode, round_number};
    drawn_flip(flips_);
    // Every frame costs a little time, as drawing does on a real machine.
    advance_to(now_ + 0.0001);
}

// A poll sees everything scripted up to the present moment, and every key that went down
// since the previous poll, however briefly.
void seam_poll_keyboard(ALLEGRO_KEYBOARD_STATE* state) {
    advance_to(now_);
    *state = keys_;
    for (int i = 0; i < (int)(sizeof keys_.__key_down__internal__ / sizeof keys_.__key_down__internal__[0]); i++) {
        unsigned& forgotten = forgotten_.__key_down__internal__[i];
        forgotten &= keys_.__key_down__internal__[i] & ~latched_.__key_down__internal__[i];  // held since, not pressed again
        state->__key_down__internal__[i] &= ~forgotten;
        state->__key_down__internal__[i] |= latched_.__key_down__internal__[i];
    }
    latched_ = ALLEGRO_KEYBOARD_STATE();
}
// As the game's binding: the presses latched since the last poll go; keys held now are up until let go.
void seam_forget_keys() {
    advance_to(now_);
    latched_ = ALLEGRO_KEYBOARD_STATE();
    forgotten_ = keys_;
}
void seam_poll_mouse(ALLEGRO_MOUSE_STATE* state) {
    advance_to(now_);
    *state = mouse_;
    if (mouse_held_through_pause_) state->buttons = 0;  // the button that opened the pause, until let go
}
void seam_warp_mouse(int x, int y) { mouse_.x = x; mouse_.y = y; }

void seam_open_key_queue() {
    advance_to(now_);  // what is due by now happened before the queue opened
    queue_.clear();
    queue_open_ = true;
}
bool seam_next_key_event(ALLEGRO_EVENT* event) {
    advance_to(now_);
    if (queue_.empty()) return false;
    *event = queue_.front();
    queue_.pop_front();
    return true;
}
void seam_close_key_queue() { queue_.clear(); queue_open_ = false; }

ALLEGRO_DISPLAY* seam_open_screen(int) {
    if (!screen_) {
        al_set_new_bitmap_flags(ALLEGRO_MEMORY_BITMAP);
        screen_ = al_create_bitmap(screen_w_, screen_h_);
    }
    al_set_target_bitmap(screen_);
    return nullptr;
}
void seam_close_screen() {}
void seam_on_lost_display(void (*)()) {}  // the memory screen is never lost
bool seam_has_screen() { return screen_ != nullptr; }
void seam_target_screen() {
    if (screen_) al_set_target_bitmap(screen_);
}
