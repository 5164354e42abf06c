# A round on the real display: Space builds the board over the picture, an accepted word and the
# password uncover the picture; an unknown word, Polish letters included, goes to nowe_slowa.txt.
# The game plays as on a driver whose flips hand back an older buffer: it draws into a frame of
# its own and copies it out at each flip (the other tests play on the kept back buffer).
. "$(dirname "$0")/lib.sh" "$@"
export ODSLONA_DISCARDED_FRAMES=1
copy_art
write_words lampa
write_same_answer_puzzles 13 '#20e040'

start_game
wait_for_scene 40
key space
wait_for_word_entry 120 || fail "the first turn did not start"
s=$(shot board)
[ "$(pixel "$s" 300 110)" != "32,224,64" ] || fail "no tiles over the picture"
[ "$(darkest "$s" 300x28+380+34)" -lt 80 ] || fail "no hint text on the top line"

type_text lampa; key Return
wait_for_password_entry 120 || fail "the word was not taken"     # five letters uncovered, then collected
type_text haslo; key Return
# the bonus count takes every tile off: the picture's green comes out in the middle of the board
wait_for_colour 120 40x40+520+250 32 224 64 no_picture || fail "the picture is not uncovered"
wait_for_space_prompt 120 || fail "the round did not end after the bonus"

key space        # round 2 and its first turn
wait_for_word_entry 120 || fail "the second round did not start"
type_text żółwik; key Return
wait_for_file_text 60 "$WORK/game/nowe_slowa.txt" "żółwik" || fail "the unknown word was not kept"
wait_for_no_colour 60 220x30+420+486 20 20 120 turn_not_over || fail "the turn did not end"
key space
wait_for_word_entry 60 || fail "the next turn did not start"
type_text Zzzz; key Return
wait_for_file_text 60 "$WORK/game/nowe_slowa.txt" "$(printf 'żółwik\nzzzz')" || fail "the second unknown word was not kept"
quit_by_keys
expect_clean_exit 60 0
echo "turn: ok"
