# The loss tile's points reach the bank file at once: the game is killed outright (SIGKILL, no
# chance to save) right after the final's loss tile, and the file holds the transferred points.
# ODSLONA_TEST_FINAL=1 is the game's test-only hook: the first Space deals the final at once.
. "$(dirname "$0")/lib.sh" "$@"
copy_art
write_words lampa
write_same_answer_puzzles 13 '#3060a0'
mkdir -p "$XDG_DATA_HOME/odslona"
BANK="$XDG_DATA_HOME/odslona/bank.txt"
printf '123 300' > "$BANK"
inode() { stat -c %i "$BANK" 2>/dev/null || echo gone; }

export ODSLONA_TEST_FINAL=1
start_game
wait_for_scene 40
first=$(inode)
key space                         # the finalist is announced and the final dealt
wait_for_word_entry 60 || fail "the final did not start"
# Each column hides "lampa": the first unsolved one takes it. The loss tile lies in columns 1 to 6;
# as soon as the bank file is replaced (its transfer was saved), the game is killed.
column=1
saved=""
while [ "$column" -le 7 ] && [ -z "$saved" ]; do
  type_text lampa; key Return
  t=0
  while [ "$t" -lt 300 ]; do
    if [ "$(inode)" != "$first" ]; then saved=1; kill -KILL "$GAME_PID"; break; fi
    # the column is done when the game asks for a word again
    if [ "$t" -ge 20 ] && [ "$(share_near "$(/usr/bin/import -window root "$WORK/probe.png" && echo "$WORK/probe.png")" \
         220x30+420+486 20 20 120 2>/dev/null || echo 0)" -gt 5 ]; then break; fi
    sleep 0.2; t=$((t + 1))
  done
  column=$((column + 1))
done
[ -n "$saved" ] || fail "the bank file was not written after the loss tile"
wait_game 10
amount=$(cat "$BANK")
echo "$amount" | grep -Eq '^123 [0-9]+$' || fail "bank file not whole: $amount"
# Only a loss tile met before any other tile of the final leaves nothing to transfer.
[ "${amount#123 }" -gt 300 ] || echo "note: the loss tile came first, nothing was transferred"
[ "${amount#123 }" -ge 300 ] || fail "bank file: $amount"
echo "bank kill: ok ($amount)"
