# The final typed as a quick typist types it: all seven column words, each with its Enter, a key
# every 100 ms, long before the first column has been turned over. Every word waits for its own
# entry and the final is won.
. "$(dirname "$0")/lib.sh" "$@"
copy_art
write_words lampa
write_same_answer_puzzles 13 '#3060a0'
mkdir -p "$XDG_DATA_HOME/odslona"
printf '123 300' > "$XDG_DATA_HOME/odslona/bank.txt"
export ODSLONA_TEST_FINAL=1   # the first Space deals the final

start_game
wait_for_scene 40
key space                     # the finalist is announced and the final dealt
wait_for_word_entry 120 || fail "the final did not start"
# each column hides "lampa": every word takes the first column still unsolved
# (a typed newline would not be a Return key: each Return is a key of its own)
for _ in 1 2 3 4 5 6 7; do
  xdotool type --window "$WINDOW" --delay 100 lampa
  sleep 0.1; xdotool key --window "$WINDOW" Return; sleep 0.1
done
column=1
while [ "$column" -le 7 ]; do   # the word joins the left panel in bright green once its column is collected
  wait_for_colour 300 90x20+95+$((295 + 28 * (column - 1))) 22 222 22 "column_$column" || fail "column $column not solved"
  column=$((column + 1))
done
# won: the closing band, then the payout of the bank until the bank shows a red 0
wait_for_colour 600 40x22+176+216 200 20 80 no_payout || fail "the bank was not paid out"
hold_key n 1
wait_game 60
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS; stderr: $(cat "$WORK/stderr")"
echo "final_typing: ok"
