# A round on the real display: Space builds the board over the picture, an accepted word and the
# password uncover the picture; an unknown word, Polish letters included, goes to nowe_slowa.txt.
. "$(dirname "$0")/lib.sh" "$@"
copy_art
write_words lampa
write_same_answer_puzzles 13 '#20e040'

start_game
wait_for_scene 40
key space
sleep 5
s=$(shot board)
[ "$(pixel "$s" 300 110)" != "32,224,64" ] || fail "no tiles over the picture"
[ "$(darkest "$s" 300x28+380+34)" -lt 80 ] || fail "no hint text on the top line"

type_text lampa; key Return
sleep 6          # five letters uncovered 0.8 s apart, then collected
type_text haslo; key Return
sleep 4          # the bonus count takes every tile off (a picture before it ends)
s=$(shot uncovered)
case "$(pixel "$s" 540 270)" in
  2[0-9],2[0-9][0-9],[4-7][0-9]|3[0-9],2[0-9][0-9],[4-7][0-9]) ;;
  *) fail "the picture is not uncovered: $(pixel "$s" 540 270)" ;;
esac

sleep 8          # the rest of the count and its pause
key space        # round 2 and its first turn
sleep 5
type_text żółwik; key Return
sleep 1
key space
sleep 0.5
type_text Zzzz; key Return
sleep 1
[ "$(cat "$WORK/game/nowe_slowa.txt")" = "$(printf 'żółwik\nzzzz')" ] || fail "nowe_slowa.txt: $(cat "$WORK/game/nowe_slowa.txt")"
key Escape
expect_clean_exit 20 0
echo "turn: ok"
