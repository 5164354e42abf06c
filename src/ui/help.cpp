// The rules and information screens: a panel of text over the frozen game, kept while a
// mouse button is held and closed in the frame after its release.
#include "ui/help.h"

#include "board/round_clock.h"
#include "board/scene.h"
#include "core/fit_text.h"
#include "core/paths.h"
#include "core/seam.h"
#include "core/settings.h"
#include "core/state.h"
#include "ui/buttons.h"

#include <allegro5/allegro_font.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

namespace {

struct Line {
    int x, y;
    int colour;  // index into the screen's colours
    const char* text;
};

// Colours of the rules screen: 0 title, 1 keys, 2 body.
const Line rules_lines[] = {
    {240, 65, 0, "__________________________________"},
    {240, 93, 2, "Do odgadnięcia 12 haseł odsłanianego obrazka."},
    {240, 118, 2, "Wpisujemy tylko słowa rzeczowniki w mianowniku,"},
    {240, 143, 2, "minimun 4-literowe i tylko z liter widocznych na tablicy ."},
    {240, 168, 2, "Za każdą trafioną literkę 1 pkt, za hasło bonus 50-150 pkt."},
    {240, 193, 2, "Słowa i hasła wpisywane są małymi literani."},
    {240, 218, 2, "Czas zatrzymywany jest przy odsłanianiu obrazka, bonusów,"},
    {240, 243, 2, "wpisywaniu hasła i podczas korzystania z przycisków."},
    {240, 268, 2, "Sterowanie:"},
    {240, 293, 1, "     SPACJA - początek gry, rundy i kontynuacja gry;"},
    {240, 318, 1, "     ENTER  - zatwierdzenie słowa lub hasła-odpowiedzi"},
    {240, 343, 1, "     BACKSPACE, DELETE - cofanie wpisanych liter"},
    {240, 368, 1, "     ESC, PAUSE - pauza, a w niej T kończy grę"},
    {240, 393, 1, "     F2 - ustawienia,  F8 - dźwięk,  F11 - pełny ekran"},
    {240, 418, 2, "Myszka - obsługa przycisków: INFO, OPIS GRY, WYJŚCIE"},
    {240, 443, 2, "Strata kolejki gdy: "},
    {240, 468, 2, "   - brak wpisanego słowa w bazie, brak litery w tablicy,"},
    {240, 493, 2, "   - koniec czasu (ok. {turn} s na kolejkę) lub nietrafione hasło."},
    {240, 518, 2, "Trzy kolejki bez poprawnego słowa kończą aktualną rundę."},
    {240, 553, 1, "Finał:......."},
    {340, 553, 2, "Do finału przechodzi gracz, który zdobył najwięcej"},
    {240, 578, 2, "punktów. Tu mamy {final} sek. na odgadnięcie i wpisanie 7 słów"},
    {240, 603, 2, "ukrytych w kolumnach  1-7. Kolejność odgadywania dowolna."},
    {240, 628, 2, "Pod każdą literką ukryty jest bonus lub utrata dotychczas"},
    {240, 653, 2, "zebranych punktów. Aby otrzymać szystkie utracone punkty "},
    {240, 678, 2, "i kasę z Banku należy odgadnąć wszystkie słowa."},
};

// Colours of the information screen: 0 title, 1 text, 2 credit. All centred on x 530.
// The word count line (no text here) carries a number and is made when the screen opens.
const Line info_lines[] = {
    {530, 190, 1, "Odsłona - quiz słowno-obrazkowy dla trzech graczy"},
    {530, 215, 1, "przy jednej klawiaturze, napisany w C++ na Allegro 5."},
    {530, 252, 1, "Baza słów z Wikisłownika (FreeDict), hunspell-pl / SJP i zxcvbn."},
    {530, 277, 1, "Dzięki twórcom wolnych pakietów Debiana za słowa i obrazki."},
    {530, 314, 1, "Zasady gry: przycisk OPIS GRY"},
    {530, 339, 1, "Można dodawać własne obrazki z opisami"},
    {530, 364, 1, "według zasad opisanych w pliku 'info.txt'. "},
    {530, 401, 1, nullptr},
    {530, 451, 1, "Nowe słowa zapisywane są do pliku 'nowe_slowa.txt'"},
    {530, 476, 1, "Te sprawdzone możecie przesyłać mi to dołączę do bazy. "},
    {530, 546, 2, "Obrazki: GCompris, scikit, MATE, Plasma. Czcionki: Liberation."},
};

// The times of this game's turn and final, stretched by its turn time setting.
std::string with_times(std::string text) {
    double factor = turn_time_factor(turn_time_in_game);
    for (auto [mark, seconds] : {std::pair<const char*, int>{"{turn}", turn_seconds(turn_time_in_game)},
                                 {"{final}", (int)(90 * factor)}}) {
        size_t at = text.find(mark);
        if (at != std::string::npos) text.replace(at, std::strlen(mark), std::to_string(seconds));
    }
    return text;
}

// One frame of a help screen over the game as it stood when the screen opened.
void draw_help_frame(int entry_mode, int& shown_clock, int turn_clock, ALLEGRO_COLOR tint, int panel_y,
                     int panel_height) {
    update_mouse();
    draw_scene(entry_mode, turn_clock);
    draw_round_clock(shown_clock);
    draw_board();
    al_draw_tinted_scaled_bitmap(sprite_sheet, tint, 20, 20, 5, 5, 200, panel_y, 670, panel_height, 0);
    al_draw_scaled_bitmap(sprite_sheet, 300, 100, 160, 160, 200, panel_y, 670, panel_height + 5, 0);
}

}  // namespace

void show_rules_screen(int entry_mode, int round_clock, int turn_clock) {
    const ALLEGRO_COLOR colours[] = {al_map_rgb(160, 160, 20), al_map_rgb(16, 166, 166), al_map_rgb(133, 166, 166)};
    int shown_clock = round_clock;  // a copy: time on this screen does not count
    do {
        draw_help_frame(entry_mode, shown_clock, turn_clock, al_map_rgba(50, 50, 50, 180), 30, 710);
        al_draw_text(font_bold_28, colours[0], 240, 53, ALLEGRO_ALIGN_LEFT, "Skrócony opis i zasady gry");
        for (const Line& line : rules_lines)
            al_draw_text(font_bold_20, colours[line.colour], line.x, line.y, ALLEGRO_ALIGN_LEFT,
                         with_times(line.text).c_str());
        seam_flip();
        seam_rest(0.001);
    } while (mouse_buttons != 0 && !quit_requested);
}

void show_info_screen(int entry_mode, int round_clock, int turn_clock) {
    const ALLEGRO_COLOR colours[] = {al_map_rgb(160, 160, 20), al_map_rgb(200, 200, 200), al_map_rgb(16, 166, 166)};
    int shown_clock = round_clock;  // a copy: time on this screen does not count
    std::string count_line = "Baza zawiera  " + std::to_string(word_count) + "   słów - zajęło to sporo czasu.";
    // Where the family's photos go, as this player's folder is named.
    std::string folder = photos_folder();
    const char* home = std::getenv("HOME");
    if (home && *home && folder.compare(0, std::strlen(home), home) == 0 && folder[std::strlen(home)] == '/')
        folder = "~" + folder.substr(std::strlen(home));
    std::string photos_line = "Wasze zdjęcia (nazwa pliku to hasło): " + folder;
    do {
        draw_help_frame(entry_mode, shown_clock, turn_clock, al_map_rgba(50, 50, 50, 170), 100, 510);
        al_draw_text(font_bold_28, colours[0], 530, 140, ALLEGRO_ALIGN_CENTRE, "--- Informacje o grze ---");
        for (const Line& line : info_lines)
            al_draw_text(font_bold_20, colours[line.colour], line.x, line.y, ALLEGRO_ALIGN_CENTRE,
                         line.text ? line.text : count_line.c_str());
        draw_fitted_text(font_bold_20, colours[1], 530, 511, 630, 30, photos_line);
        seam_flip();
        seam_rest(0.001);
    } while (mouse_buttons != 0 && !quit_requested);
}
