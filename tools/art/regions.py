"""Every region of the game's sheets that the game draws, and how it draws it.

This is the one list the sheet generators, the mock screen and the tests share.
Each entry: (sheet, x, y, w, h, how, shows) where `how` is a short word for the
drawing ("unscaled", "stretched", "tinted", "mirrored", "rotated") and `shows`
tells whether the region must hold visible pixels (a plain patch or a frame)
or may be left empty in places (never wholly).
"""

SHEET_FILES = {
    "sprite_sheet": "elecc.png",
    "letter_sheet": "lit.png",
    "figure_sheet": "M L.png",
    "background": "tlo3.png",
}

# Least sizes the game needs; the sprite sheet only has to hold its regions.
SHEET_SIZES = {
    "letter_sheet": (2275, 142),
    "figure_sheet": (571, 821),
    "background": (1024, 768),
}

LETTERS = "abcdefghijklmnopqrstuvwxyząćęłńóśźż"

SPRITE_REGIONS = [
    # name, x, y, w, h, how
    ("tile_covered", 0, 0, 80, 80, "mirrored"),
    ("tile_uncovered", 80, 0, 80, 80, "mirrored"),
    ("final_tile_covered", 240, 2, 80, 76, "mirrored stretched to 76x80"),
    ("final_tile_uncovered", 320, 2, 80, 76, "mirrored stretched to 76x80, the bonus shows through"),
    ("help_panel_patch", 20, 20, 5, 5, "tinted rgba(50,50,50,170..180), stretched over the help panel"),
    ("clock_bar_back", 0, 80, 5, 20, "stretched to 180x13"),
    ("clock_bar_fill", 10, 80, 5, 20, "stretched to 1.5*clock x 13"),
    ("glow_patch", 20, 80, 5, 5, "tinted rgba(30,30,30,1) glow and rgba(40,40,99,1) highlight; round mark 1"),
    ("mark_found", 30, 80, 5, 5, "stretched to 10x20: round mark 2, password found"),
    ("mark_no_answer", 40, 80, 5, 5, "stretched to 10x20: round mark 3; also the dark-red message box"),
    ("miss_warning", 41, 81, 9, 9, "unscaled: third miss in warning colour"),
    ("cursor_box", 41, 81, 10, 10, "stretched to 46x56 behind the missing letter"),
    ("miss_mark", 20, 90, 9, 9, "unscaled: a turn without a correct word"),
    ("message_box_light", 20, 90, 5, 5, "stretched to 358x35 behind dark text"),
    ("dark_panel", 60, 80, 10, 10, "stretched: the password field"),
    ("dark_patch", 60, 80, 5, 5, "stretched untinted as a band, or tinted black for fades"),
    ("fade_patch", 80, 80, 10, 10, "tinted black rgba(0,0,0,i) for fades"),
    ("dim_patch", 80, 80, 5, 5, "tinted rgba(100,100,100,150) over inactive buttons"),
    ("final_wash", 100, 80, 5, 5, "tinted rgba(30,50,30,50) over the whole screen"),
    ("player_panel", 0, 100, 252, 62, "unscaled at (100+300p, 650)"),
    ("penalty_patch", 260, 100, 5, 5, "stretched to 133x33 over the panel's score"),
    ("help_overlay", 300, 100, 160, 160, "stretched to 670x710..715 over the help panel"),
    ("button_face", 0, 163, 140, 40, "unscaled at (860, 395+50u)"),
    ("spin_coin", 144, 164, 66, 66, "copied to spin_sprite, drawn rotated"),
    ("column_plate", 210, 170, 82, 40, "mirrored at (259+80c, 30)"),
    ("final_heading", 0, 225, 150, 50, "unscaled at (55, 70)"),
]

# Patches stretched by a factor, so they must be one plain colour (or plain along the stretch).
PLAIN_PATCHES = ["help_panel_patch", "glow_patch", "mark_found", "mark_no_answer", "cursor_box",
                 "message_box_light", "dark_panel", "fade_patch", "final_wash",
                 "penalty_patch"]

BACKGROUND_REGIONS = [
    ("title_patch", 20, 50, 5, 5, "stretched to (23,45,200,90) in the final; tinted over the round box"),
    ("left_panel", 16, 41, 212, 548, "redrawn untinted in the final"),
    ("board_area", 242, 20, 595, 514, "redrawn untinted in the final"),
    ("typed_strip", 243, 546, 596, 62, "redrawn untinted in the final"),
    ("top_line", 244, 33, 550, 33, "copied in place to wipe the top line"),
    ("bank_counter", 160, 212, 61, 28, "copied in place to wipe the bank"),
    ("final_list_head", 18, 270, 210, 50, "copied to (18,240) in the final"),
    ("final_list_body", 18, 300, 208, 100, "copied to (18,400) in the final"),
    ("behind_board", 260, 70, 560, 400, "copied into the picture after a new game"),
]


def letter_regions():
    """Board glyphs (65x73 at 65c,0) and small glyphs (52x62 at 52c,80) by letter code."""
    out = []
    for c, ch in enumerate(LETTERS):
        out.append(("board_" + ch, 65 * c, 0, 65, 73, "unscaled at (tile_x+7, tile_y+1)"))
        out.append(("small_" + ch, 52 * c, 80, 52, 62, "unscaled at (260+42k, 545)"))
    return out


FIGURE_REGIONS = [
    ("figure_1", 0, 0, 285, 410, "title, stretched tall while sliding"),
    ("figure_2", 0, 411, 285, 410, "title"),
    ("figure_3", 286, 0, 285, 410, "title; scaled to 155x230 at (840,30) in the final"),
    ("figure_4", 286, 411, 285, 410, "title; scaled to 155x230 at (880,130) in the final"),
]


def all_regions():
    """(sheet, name, x, y, w, h, how) for every region of every sheet."""
    rows = []
    for sheet, regs in (("sprite_sheet", SPRITE_REGIONS), ("background", BACKGROUND_REGIONS),
                        ("letter_sheet", letter_regions()), ("figure_sheet", FIGURE_REGIONS)):
        for name, x, y, w, h, how in regs:
            rows.append((sheet, name, x, y, w, h, how))
    return rows


def region(sheet, name):
    for s, n, x, y, w, h, _ in all_regions():
        if s == sheet and n == name:
            return x, y, w, h
    raise KeyError(name)
