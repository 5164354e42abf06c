# Taps of 50 ms on the real display: Space starts the round, and Escape opens the pause even when
# it falls inside one of the long frames in which an accepted word's letters are uncovered.
. "$(dirname "$0")/lib.sh" "$@"
copy_art
write_words lampa
write_same_answer_puzzles 13 '#20e040'

tap() { xdotool keydown --window "$WINDOW" "$1"; sleep 0.05; xdotool keyup --window "$WINDOW" "$1"; }

start_game
wait_for_scene 40
tap space
wait_for_word_entry 60 || fail "a 50 ms Space did not start the round"
type_text lampa
tap Return
sleep 1.2        # the letters are uncovered 0.8 s apart: the game polls once in each of those frames
tap Escape
wait_for_pause 60 || fail "a 50 ms Escape did not open the pause screen"
tap t
expect_clean_exit 30 0
echo "tap: ok"
