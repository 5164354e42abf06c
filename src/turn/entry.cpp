// Typing: keyboard characters become letter codes and UTF-8 text, and the entry is drawn
// with its blinking cursor.
#include "core/media.h"
#include "core/seam.h"
#include "core/state.h"
#include "turn/turn_local.h"

#include <allegro5/allegro_font.h>

#include <cmath>

namespace {

struct PolishLetter {
    int small, capital;
    const char* utf8;
};
// Codes 26..34, in the letter sheet's order.
const PolishLetter polish_letters[9] = {
    {0x105, 0x104, "\xC4\x85"}, {0x107, 0x106, "\xC4\x87"}, {0x119, 0x118, "\xC4\x99"},
    {0x142, 0x141, "\xC5\x82"}, {0x144, 0x143, "\xC5\x84"}, {0x0F3, 0x0D3, "\xC3\xB3"},
    {0x15B, 0x15A, "\xC5\x9B"}, {0x17A, 0x179, "\xC5\xBA"}, {0x17C, 0x17B, "\xC5\xBC"},
};

int polish_index(int c) {
    for (int i = 0; i < 9; i++)
        if (c == polish_letters[i].small || c == polish_letters[i].capital) return i;
    return -1;
}

// Every character, whatever it is, leaves the current code in the slot the next letter fills.
void write_current_code(TurnFields& f, TurnLocal& l) {
    if (f.letter_count >= 0 && f.letter_count < 24) typed_letters[f.letter_count] = l.letter_code;
}

void erase(TurnFields& f) {
    if (f.entry_mode == mode_word && f.letter_count > 0) {
        drop_last_letter(f.typed_text);
        f.letter_count--;
    } else if (f.entry_mode == mode_password && !f.typed_text.empty()) {
        drop_last_letter(f.typed_text);
    }
}

}  // namespace

const char* const short_word_note = "Za krótkie: minimum 4 litery";

int letters_in(const std::string& text) {
    int n = 0;
    for (unsigned char b : text) n += (b & 0xC0) != 0x80;
    return n;
}

void draw_word_prompt(const TurnLocal& l) {
    if (l.note) al_draw_text(font_bold_28, al_map_rgb(140, 40, 40), 530, 484, ALLEGRO_ALIGN_CENTRE, l.note);
    else al_draw_text(font_bold_28, al_map_rgb(20, 20, 120), 530, 484, ALLEGRO_ALIGN_CENTRE, "wpisz słowo");
}

void show_note(TurnLocal& l, const char* note) {
    l.note = note;
    al_draw_bitmap_region(background, 262, 480, 556, 34, 262, 480, 0);  // the message line's bare strip
    draw_word_prompt(l);
}

// The password field ends at x 832: the text and its cursor must fit before it (the same rule
// that lets a photo's name be an answer).
static bool password_fits(const std::string& text) {
    if (!font_regular_40) return true;
    return 265 + al_get_text_width(font_regular_40, text.c_str()) + al_get_text_width(font_regular_40, "_") <= 832;
}

void drop_last_letter(std::string& text) {
    while (!text.empty() && ((unsigned char)text.back() & 0xC0) == 0x80) text.pop_back();
    if (!text.empty()) text.pop_back();
}

void handle_character(TurnFields& f, TurnLocal& l) {
    int c = key_event.keyboard.unichar;
    if (c >= 65 && c <= 96) c += 32;  // capitals, and the six characters after Z, folded
    // Enter acts once per press: read again in a later frame, or repeated by a held key, it does
    // nothing. Typed ahead, it judges what was typed ahead with it; alone (a word's Enter pressed
    // twice) it gives up no password the player has not yet seen asked for.
    if (c == 13) {
        bool alone_ahead = key_event.any.timestamp < l.entry_opened && f.typed_text.empty();
        if (key_event.keyboard.repeat || alone_ahead) c = 0;
        key_event.keyboard.unichar = 0;
    }
    l.character = c;
    std::string before = f.typed_text;
    int polish = polish_index(c);
    if (c >= 97 && c <= 122) {
        // Small letters join the text in the rounds' states; Polish letters also while a final word is matched.
        if (f.entry_mode >= mode_word && f.entry_mode < mode_final_known_word) {
            f.typed_text += (char)c;
            l.letter_code = c - 97;
        }
        l.letter_added = true;
        play_sound(sound_key, 1.0f, 1.0f);
        write_current_code(f, l);
    } else if (polish >= 0) {
        l.letter_code = 26 + polish;
        if (f.entry_mode >= mode_word && f.entry_mode <= mode_final_known_word) f.typed_text += polish_letters[polish].utf8;
        l.letter_added = true;
        play_sound(sound_key, 1.0f, 1.0f);
        write_current_code(f, l);
    } else if (c == 32) {
        if (f.entry_mode == mode_password) f.typed_text += ' ';
        play_sound(sound_key, 1.0f, 1.0f);
        write_current_code(f, l);
    } else if (c == 8 || c == 127) {
        play_sound(sound_key, 1.0f, 1.0f);
        write_current_code(f, l);
        erase(f);
    } else {
        write_current_code(f, l);
    }
    // The strip shows 13 letters: a fourteenth is refused.
    if (f.entry_mode == mode_word && letters_in(f.typed_text) > 13) {
        drop_last_letter(f.typed_text);
        f.letter_count--;
    }
    // Once a character is refused the field is full until something is erased: no narrow letter
    // slips in after a wide one, so the field holds the start of what was typed.
    if (f.entry_mode == mode_password && f.typed_text.size() > before.size() &&
        (l.password_full || !password_fits(f.typed_text))) {
        f.typed_text = before;
        l.password_full = true;
    }
    if (f.entry_mode == mode_password && (c == 8 || c == 127)) l.password_full = false;
    bool changed = f.typed_text != before || ((c == 8 || c == 127) && f.entry_mode == mode_word);
    if (changed) l.note = nullptr;
}

void draw_entry(TurnFields& f, TurnLocal& l) {
    for (int k = 0; k < f.letter_count && k < 24; k++)
        al_draw_bitmap_region(letter_sheet, 52 * typed_letters[k], 80, 52, 62, 260 + 42 * k, 545, 0);
    // The letter is counted after it is drawn, so the code written this frame becomes the word's last.
    if (l.letter_added && f.entry_mode == mode_word && f.letter_count < 13) {
        f.letter_count++;
        l.letter_added = false;
    }
    // The cursor's colour changes every 0.2 s of the clock, however often frames are drawn.
    bool light = std::fmod(seam_now(), 2 * cursor_blink) >= cursor_blink;
    ALLEGRO_COLOR colour = light ? al_map_rgb(140, 160, 220) : al_map_rgb(20, 60, 120);
    if (f.entry_mode == mode_word)
        al_draw_text(font_regular_40, colour, 268 + 42 * f.letter_count, 552, ALLEGRO_ALIGN_LEFT, "_");
    else
        al_draw_text(font_regular_40, colour, 265 + al_get_text_width(font_regular_40, f.typed_text.c_str()), 550,
                     ALLEGRO_ALIGN_LEFT, "_");
}
