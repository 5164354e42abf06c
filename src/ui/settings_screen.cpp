// The settings screen. Every letter types into a name, so commands sit on the arrows, Tab,
// Enter and F2; it draws only when a key changed something.
#include "ui/settings_screen.h"

#include "core/media.h"
#include "core/pause.h"
#include "core/seam.h"
#include "core/settings.h"
#include "core/state.h"

#include <allegro5/allegro_font.h>

#include <algorithm>
#include <string>

namespace {

// Row numbers give both the screen order and the index into labels_of_rows, and rows is their
// count. The three name rows must stay next to each other, because row - row_name_1 indexes
// player_names.
enum { row_count_of_players, row_name_1, row_name_2, row_name_3, row_turn_time, row_sound, rows };

// Indexed by turn_time_setting, which change() keeps within 0..2.
const char* const turn_time_names[3] = {"zwykły", "dłuższy", "najdłuższy"};

// Rows other than names are always in use. A name row is in use only while its player plays: with
// player_count 2, row_name_3 gives 3 - 1 = 2, which is not below 2, so that row is greyed and
// skipped.
bool row_in_use(int row) { return row < row_name_1 || row > row_name_3 || row - row_name_1 < player_count; }

// The default branch serves the three name rows. Any new row that is not a name needs its own
// case, or it would index player_names.
std::string row_value(int row) {
    switch (row) {
    case row_count_of_players: return std::to_string(player_count);
    case row_turn_time:
        // The setting's label followed by the seconds that turn_seconds gives for it.
        return std::string(turn_time_names[turn_time_setting]) + " (ok. " + std::to_string(turn_seconds(turn_time_setting)) +
               " s)";
    case row_sound: return sound_setting ? "włączony" : "wyłączony";
    default: return player_names[row - row_name_1];
    }
}

// Rebuilds the whole screen from the settings globals on each call. A row's colour is chosen in
// order: selected first, then in use, then unused. So a selected row is always highlighted.
void draw_screen(int selected) {
    const ALLEGRO_COLOR title = al_map_rgb(160, 160, 20), text = al_map_rgb(200, 200, 200),
                        chosen = al_map_rgb(230, 230, 60), unused = al_map_rgb(100, 100, 100),
                        keys = al_map_rgb(16, 166, 166);
    // The frame of the game without its board or picture: nothing of the round shows here.
    al_draw_bitmap(background, 0, 0, 0);
    al_draw_tinted_scaled_bitmap(sprite_sheet, al_map_rgba(30, 30, 30, 230), 20, 20, 5, 5, 200, 100, 670, 540, 0);
    // Drawn after the tinted copy above, so it lies over it.
    al_draw_scaled_bitmap(sprite_sheet, 300, 100, 160, 160, 200, 100, 670, 545, 0);
    al_draw_text(font_bold_28, title, 535, 130, ALLEGRO_ALIGN_CENTRE, "Ustawienia");
    const char* labels_of_rows[rows] = {"Liczba graczy", "Gracz 1", "Gracz 2", "Gracz 3", "Czas na kolejkę",
                                        "Dźwięk"};
    for (int row = 0; row < rows; row++) {
        // Rows sit 50 pixels apart from y 190, so the last row (5) is at 440, above the key help
        // at 500.
        int y = 190 + 50 * row;
        ALLEGRO_COLOR colour = row == selected ? chosen : row_in_use(row) ? text : unused;
        al_draw_text(font_bold_28, colour, 250, y, ALLEGRO_ALIGN_LEFT, labels_of_rows[row]);
        std::string value = row_value(row);
        bool a_name = row >= row_name_1 && row <= row_name_3;
        // Rows changed with Left and Right show arrows. A selected name row gets a trailing
        // underscore instead, since letters type into it.
        if (row == selected && !a_name) value = "<  " + value + "  >";
        if (row == selected && a_name) value += "_";
        al_draw_text(font_bold_28, colour, 520, y, ALLEGRO_ALIGN_LEFT, value.c_str());
    }
    al_draw_text(font_bold_20, keys, 535, 500, ALLEGRO_ALIGN_CENTRE,
                 "Strzałki w górę i w dół: wybór,   w lewo i w prawo: zmiana");
    al_draw_text(font_bold_20, keys, 535, 528, ALLEGRO_ALIGN_CENTRE, "Litery wpisują imię (do 12),   BACKSPACE kasuje");
    al_draw_text(font_bold_20, keys, 535, 556, ALLEGRO_ALIGN_CENTRE, "ENTER lub F2: powrót do gry");
    // Shown only once a round has been played. This matches take_game_settings, which is applied
    // at once only while round_number is 0.
    if (round_number > 0)
        al_draw_text(font_bold_20, title, 535, 592, ALLEGRO_ALIGN_CENTRE,
                     "Liczba graczy i czas na kolejkę zmienią się od nowej gry");
}

// Moves in a cycle and skips rows not in use. Adding rows before the modulo keeps a step of -1
// from going negative: from row 0, (0 - 1 + 6) % 6 = 5, the sound row. The loop ends because rows
// 0, 4 and 5 are always in use.
int next_row(int row, int step) {
    do row = (row + step + rows) % rows;
    while (!row_in_use(row));
    return row;
}

// Clamps instead of wrapping, so the player count stays 1..3 and the turn time 0..2. Sound flips
// in either direction. On name rows this does nothing.
void change(int row, int step) {
    if (row == row_count_of_players) player_count = std::max(1, std::min(3, player_count + step));
    if (row == row_turn_time) turn_time_setting = std::max(0, std::min(2, turn_time_setting + step));
    if (row == row_sound) sound_setting = !sound_setting;
}

// 8 and 127 delete one whole UTF-8 character. Continuation bytes (10xxxxxx) go first, then the
// lead byte. For 'a', 0xC5, 0x81, the 0x81 goes, then the 0xC5, which leaves "a".
void type_into(std::string& name, int c) {
    if (c == 8 || c == 127) {
        while (!name.empty() && ((unsigned char)name.back() & 0xC0) == 0x80) name.pop_back();
        if (!name.empty()) name.pop_back();
        return;
    }
    // Ignores characters that player_name_character rejects, any beyond 12 as name_length counts
    // them, and a space at the start.
    if (!player_name_character(c) || name_length(name) >= 12 || (c == ' ' && name.empty())) return;
    char bytes[4];
    // al_utf8_encode writes the code point into bytes and returns how many bytes it used, at most
    // 4.
    name.append(bytes, al_utf8_encode(bytes, c));
}

}  // namespace

// Edits the globals directly. The values from before are kept to restore bad names and to tell
// whether anything must be saved.
void show_settings_screen() {
    std::string names_before[3] = {player_names[0], player_names[1], player_names[2]};
    int count_before = player_count, time_before = turn_time_setting;
    bool sound_before = sound_setting;
    int selected = row_count_of_players;
    // Read before this screen opens its own queue below, so it reflects the caller's state.
    bool in_turn = binding_in_turn();  // opened from the pause screen in the middle of a turn
    // Opening starts from an empty queue, so keys pressed earlier do not type into a name.
    seam_open_key_queue();
    bool open = true, redraw = true;
    // A quit also ends the screen, and the tidy-up after the loop still runs.
    while (open && !quit_requested) {
        if (redraw) {
            draw_screen(selected);
            seam_flip();
            redraw = false;
        }
        ALLEGRO_EVENT e;
        // With no key waiting, it rests 20 ms instead of spinning, and nothing is redrawn.
        if (!seam_next_key_event(&e)) {
            seam_rest(0.02);
            continue;
        }
        // A redraw is assumed here; the branches for events that changed nothing turn it off
        // again.
        redraw = true;
        int key = e.keyboard.keycode;
        if (e.type == ALLEGRO_EVENT_KEY_DOWN) {
            if (key == ALLEGRO_KEY_ENTER || key == ALLEGRO_KEY_PAD_ENTER || key == ALLEGRO_KEY_F2) open = false;
            else if (key == ALLEGRO_KEY_UP) selected = next_row(selected, -1);
            else if (key == ALLEGRO_KEY_DOWN || key == ALLEGRO_KEY_TAB) selected = next_row(selected, 1);
            else if (key == ALLEGRO_KEY_LEFT) change(selected, -1);
            else if (key == ALLEGRO_KEY_RIGHT) change(selected, 1);
            else redraw = false;
        } else if (e.type == ALLEGRO_EVENT_KEY_CHAR && selected >= row_name_1 && selected <= row_name_3 &&
                   e.keyboard.unichar >= 8) {
            // Characters reach only a selected name row. Codes below 8 are dropped, while 8 and
            // 127 get through and arrive as deletions.
            type_into(player_names[selected - row_name_1], e.keyboard.unichar);
        } else {
            // Key releases and characters that are not typed into a name change nothing on screen.
            redraw = false;
        }
    }
    // The turn's queue stays open for the turn, emptied of what was typed here.
    if (in_turn) seam_open_key_queue();
    else seam_close_key_queue();
    // Turning sound off on this screen also silences what is already playing.
    if (sound_before && !sound_setting) stop_sounds();
    // A name left empty or ending in a space goes back to what it was.
    for (int i = 0; i < 3; i++) {
        while (!player_names[i].empty() && player_names[i].back() == ' ') player_names[i].pop_back();
        // Spaces at the end are trimmed before the check, so "Ann " is kept as "Ann" and not
        // restored.
        if (!valid_player_name(player_names[i])) player_names[i] = names_before[i];
    }
    // Before the first round of a game, the new count and turn time take effect at once. Later
    // they wait for the next game.
    if (round_number == 0 && game_phase == phase_rounds) take_game_settings();  // no round played yet
    // Compared after the names were repaired, so a name that fell back to its old value counts as
    // unchanged. The settings are saved only when something differs.
    bool changed = player_count != count_before || turn_time_setting != time_before || sound_setting != sound_before;
    for (int i = 0; i < 3; i++) changed = changed || player_names[i] != names_before[i];
    if (changed) save_settings();
}
