// The pause screen and its question, and what the keys of any moment do.
#include "core/pause.h"

#include "core/media.h"
#include "core/seam.h"
#include "core/settings.h"
#include "core/state.h"

#include <allegro5/allegro_font.h>

#include <string>

static void (*settings_screen)() = nullptr;

void pause_offers_settings(void (*open_settings)()) { settings_screen = open_settings; }

bool is_command_key(int keycode) {
    return keycode == ALLEGRO_KEY_ESCAPE || keycode == ALLEGRO_KEY_PAUSE || keycode == ALLEGRO_KEY_F8;
}

// F8 at any moment, and D on the pause screen: all sound off or on, and remembered.
static void switch_sound() {
    sound_setting = !sound_setting;
    apply_sound_setting();
    save_settings();
}

// ---- The frame under the pause ----
// The pause may come in the middle of a frame, and the next frames may draw only what changed
// over the last one: the screen as it stood is kept, and put back exactly as it was.
struct KeptScreen {
    ALLEGRO_BITMAP* target;
    ALLEGRO_BITMAP* copy;
    int clip_x, clip_y, clip_w, clip_h;
    ALLEGRO_TRANSFORM transform;
};

static KeptScreen keep_screen() {
    KeptScreen k{al_get_target_bitmap(), nullptr, 0, 0, 0, 0, {}};
    al_get_clipping_rectangle(&k.clip_x, &k.clip_y, &k.clip_w, &k.clip_h);
    if (k.target) al_copy_transform(&k.transform, al_get_current_transform());
    seam_target_screen();
    ALLEGRO_BITMAP* screen = al_get_target_bitmap();
    if (screen) k.copy = al_clone_bitmap(screen);
    return k;
}

static void put_back_screen(const KeptScreen& k) {
    seam_target_screen();
    ALLEGRO_BITMAP* screen = al_get_target_bitmap();
    if (k.copy && screen && al_get_bitmap_width(k.copy) == al_get_bitmap_width(screen) &&
        al_get_bitmap_height(k.copy) == al_get_bitmap_height(screen)) {
        ALLEGRO_STATE state;
        al_store_state(&state, ALLEGRO_STATE_BLENDER | ALLEGRO_STATE_TRANSFORM);
        ALLEGRO_TRANSFORM identity;
        al_identity_transform(&identity);
        al_use_transform(&identity);
        al_reset_clipping_rectangle();
        al_set_blender(ALLEGRO_ADD, ALLEGRO_ONE, ALLEGRO_ZERO);  // the very pixels, whatever their alpha
        al_draw_bitmap(k.copy, 0, 0, 0);
        al_restore_state(&state);
    }
    if (k.copy) al_destroy_bitmap(k.copy);
    if (k.target) {
        al_set_target_bitmap(k.target);
        al_use_transform(&k.transform);
        al_set_clipping_rectangle(k.clip_x, k.clip_y, k.clip_w, k.clip_h);
    }
}

// ---- The pause screen ----
// The board and the picture hide under the bare background; the question and the keys stand on a panel.
static void draw_pause_screen() {
    seam_target_screen();
    al_reset_clipping_rectangle();
    al_clear_to_color(al_map_rgb(0, 0, 0));
    al_draw_bitmap(background, 0, 0, 0);
    al_draw_tinted_scaled_bitmap(sprite_sheet, al_map_rgba(0, 0, 0, 190), 60, 80, 5, 5, 222, 170, 580, 400, 0);
    ALLEGRO_COLOR title = al_map_rgb(120, 220, 220), question = al_map_rgb(230, 230, 120),
                  keys = al_map_rgb(200, 200, 200);
    al_draw_text(font_regular_40, title, 512, 200, ALLEGRO_ALIGN_CENTRE, "Pauza");
    al_draw_text(font_bold_28, question, 512, 280, ALLEGRO_ALIGN_CENTRE, "Zakończyć grę? T / N");
    int y = 360;
    auto line = [&y, keys](const std::string& text) {
        al_draw_text(font_bold_20, keys, 512, y, ALLEGRO_ALIGN_CENTRE, text.c_str());
        y += 32;
    };
    line("N, Esc, Pause - powrót do gry");
    line(sound_setting ? "F8 lub D - dźwięk: włączony" : "F8 lub D - dźwięk: wyłączony");
    if (settings_screen) line("F2 - ustawienia");
}

// The pause screen until the players answer; T ends the game, N, Escape or Pause go back to it.
static void run_pause() {
    game_paused = true;
    hold_sounds(true);
    double began = binding_clock();
    KeptScreen kept = keep_screen();
    bool draw = true;
    for (;;) {
        if (draw) {
            draw_pause_screen();
            seam_flip();
            draw = false;
        }
        OutsideEvent e;
        bool came = binding_next_outside(&e, binding_clock() + 3600);
        if (came && e.kind == outside_closed) quit_requested = 1;
        if (quit_requested) break;
        if (!came) continue;
        if (e.kind == outside_resized || e.kind == outside_focus_back) draw = true;
        if (e.kind != outside_key) continue;
        if (e.keycode == ALLEGRO_KEY_T) {
            quit_requested = 1;
            break;
        }
        if (e.keycode == ALLEGRO_KEY_N || e.keycode == ALLEGRO_KEY_ESCAPE || e.keycode == ALLEGRO_KEY_PAUSE) break;
        if (e.keycode == ALLEGRO_KEY_F8 || e.keycode == ALLEGRO_KEY_D) {
            switch_sound();
            draw = true;
        }
        if (e.keycode == ALLEGRO_KEY_F2 && settings_screen) {
            settings_screen();
            // The keys typed there were names and choices, never an answer to the question.
            while (binding_next_outside(&e, binding_clock()))
                if (e.kind == outside_closed) quit_requested = 1;
            draw = true;
        }
    }
    double ended = binding_clock();
    put_back_screen(kept);
    if (!quit_requested) seam_flip();  // the game's own frame, as it was, until its next one
    paused_seconds += ended - began;
    binding_after_pause(began, ended);
    hold_sounds(false);
    game_paused = false;
}

// Nothing to pause before the screen and its fonts exist, nor once the game is ending.
static bool can_pause() { return !game_paused && !quit_requested && font_bold_28 && background && sprite_sheet; }

void pause_game() {
    if (can_pause()) run_pause();
}

void attend_outside() {
    OutsideEvent e;
    while (!game_paused && binding_next_outside(&e, binding_clock())) {
        if (e.kind == outside_closed) quit_requested = 1;
        if (e.kind == outside_key && e.keycode == ALLEGRO_KEY_F8) switch_sound();
        bool pause_key = e.kind == outside_key && (e.keycode == ALLEGRO_KEY_ESCAPE || e.keycode == ALLEGRO_KEY_PAUSE);
        bool away = e.kind == outside_focus_lost && (binding_in_turn() || game_phase == phase_final);
        if ((pause_key || away) && can_pause()) run_pause();
    }
}
