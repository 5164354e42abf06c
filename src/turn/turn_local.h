// What the steps of one turn share: the main loop's turn fields, handed in by reference,
// and the turn's own state, made at its start and dropped when it returns.
#pragma once

#include <cstdio>
#include <string>

struct TurnFields {
    int& letter_count;
    int& typed_count;
    int& entry_mode;
    int& missing_letter;
    int& turn_clock;
    int& cursor;
    int& round_clock;
    std::string& typed_text;
};

const double cursor_blink = 0.2;  // seconds of each of the cursor's two colours

struct TurnLocal {
    int board_copy[35] = {};
    int empty_at_start = 0;
    int letter_code = 0;        // the last letter character seen
    bool letter_added = false;  // the frame's character was a letter not yet counted
    double frame_pause = 0.001;
    double tick_reference = 0, second_reference = 0;
    int character = 0;          // the frame's character, capitals folded
    double entry_opened = 0;    // when the current entry opened for typing
    const char* note = nullptr; // shown in place of the prompt until the entry changes
    bool password_full = false; // a character was refused at the field's edge; erasing makes room again
    bool whole_next = false;    // a step drew over the frame: the next one is drawn whole
    // the word being scored in the rounds
    int revealed_count = 0;
    bool all_revealed = false;
    // the final
    int final_gain = 0, final_loss = 0, final_column = 0, final_step = 0;
    int hit_tiles[5] = {};
    std::FILE* new_words = nullptr;  // nowe_slowa.txt (content/new_words); null when it cannot be opened
};

// Word entry (entry.cpp)
void handle_character(TurnFields& f, TurnLocal& l);
void draw_entry(TurnFields& f, TurnLocal& l);
void drop_last_letter(std::string& text);
int letters_in(const std::string& text);      // UTF-8 characters, not bytes
void draw_word_prompt(const TurnLocal& l);    // "wpisz słowo", or the note that replaces it
void show_note(TurnLocal& l, const char* note);  // the note at once, over the prompt of this frame
extern const char* const short_word_note;

// Word check and scoring in the rounds (word_check.cpp); true means the turn is over
bool check_word(TurnFields& f, TurnLocal& l);
void collect_tile(TurnFields& f, TurnLocal& l);
void draw_points_and_uncover(TurnFields& f, TurnLocal& l);

// Password entry (password.cpp); true means the turn is over
void draw_password_field();
bool password_step(TurnFields& f, TurnLocal& l);
void bonus_count(TurnFields& f);

// The turn clock's end (lost_turns.cpp)
void time_out(TurnFields& f);

// The final's word steps (final_entry.cpp); true means the final's call is over
bool final_word_steps(TurnFields& f, TurnLocal& l);
