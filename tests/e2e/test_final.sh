# A whole game on the real display: twelve rounds lost to unknown words, the final won by typing
# the seven column words, the bank paid out, and N ending the program with the bank file right.
. "$(dirname "$0")/lib.sh" "$@"
copy_art
write_words lampa
write_same_answer_puzzles 13 '#3060a0'
mkdir -p "$XDG_DATA_HOME/odslona"
printf '123 300' > "$XDG_DATA_HOME/odslona/bank.txt"

start_game
wait_for_scene 40
# Round r's mark stands at x 36 + 15 (r - 1), y 470; it turns red when the round ends without an answer.
round_over() {
  /usr/bin/import -window root -crop 4x4+$((39 + 15 * ($1 - 1)))+478 +repage "$WORK/mark.png"
  case "$(pixel "$WORK/mark.png" 1 1)" in 1[2-8][0-9],[1-5][0-9],[2-6][0-9]) return 0 ;; esac
  return 1
}
# After a miss the screen says "Nie znam tego słowa", or, after the fourth, empties the board
# and then shows the Space prompt: both in grey 200. Space is pressed only then.
turn_over() {
  end=$(($(date +%s) + 120))
  while [ "$(date +%s)" -le "$end" ]; do
    [ "$(screen_share 300x30+390+484 200 200 200)" -gt 5 ] && return 0
    [ "$(screen_share 240x30+420+562 200 200 200)" -gt 5 ] && return 0
    sleep 0.3
  done
  return 1
}
tries=0
while ! round_over 12; do
  tries=$((tries + 1))
  [ "$tries" -le 80 ] || fail "the twelve rounds did not end"
  key space                       # a new round with its first turn, or the next turn
  wait_for_word_entry 60 || continue
  type_text zzzz; key Return      # a word the database does not know: a miss
  turn_over || true
done
wait_for_space_prompt 120 || fail "the last round did not end"
# the same unknown word, typed 48 times or more, is kept once
[ "$(cat "$WORK/game/nowe_slowa.txt")" = "zzzz" ] || fail "nowe_slowa.txt: $(head -c 200 "$WORK/game/nowe_slowa.txt")"

key space                         # the finalist is announced and the final dealt
wait_for_word_entry 120 || fail "the final did not start"
shot final_board > /dev/null
column=1
while [ "$column" -le 7 ]; do
  type_text lampa; key Return     # each column hides "lampa": the first unsolved one takes it
  # its tiles are uncovered and collected, and the word joins the left panel in bright green
  # (the loss tile may take a while); after the seventh the final ends
  wait_for_colour 300 90x20+95+$((295 + 28 * (column - 1))) 22 222 22 "column_$column" || fail "column $column not solved"
  [ "$column" -lt 7 ] && { wait_for_word_entry 300 || fail "column $column not done"; }
  column=$((column + 1))
done
# the closing band, then the payout of the bank, one unit a frame, until the bank shows a red 0
wait_for_colour 600 40x22+176+216 200 20 80 no_payout || fail "the bank was not paid out"
s=$(shot result)
[ "$(share_near "$s" 400x30+330+275 60 160 160)" -gt 5 ] || fail "no question for a new game"
hold_key n 1
expect_clean_exit 60 0
echo "final: ok"
