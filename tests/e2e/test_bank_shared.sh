# Two copies of the game at once share one bank. One copy idles while the other takes points to
# the bank in the final (and brings its own change, as the benchmark's hook does); closed in either
# order, every point stays in the file. Then two copies are ended by one signal, 20 times: each
# time the file is whole and holds both copies' changes.
# ODSLONA_TEST_FINAL=1 is the game's test-only hook: the first Space deals the final at once.
. "$(dirname "$0")/lib.sh" "$@"
copy_art
write_words lampa
write_same_answer_puzzles 13 '#3060a0'
mkdir -p "$XDG_DATA_HOME/odslona"
BANK="$XDG_DATA_HOME/odslona/bank.txt"
OTHER_PID=""
trap 'stop "$OTHER_PID"; cleanup' EXIT
amount() { cat "$BANK" 2>/dev/null || echo none; }
inode() { stat -c %i "$BANK" 2>/dev/null || echo gone; }

# Starts a copy (environment settings as arguments) and waits for a window of its own:
# COPY_PID and COPY_WINDOW. Under a heavy load a window now and then cannot be opened at all
# (the library gives up waiting for it): that copy is started again, up to three times.
start_copy() {
  for attempt in 1 2 3; do
    before=$(xdotool search --onlyvisible --name 'Odsłona' 2>/dev/null | sort || true)
    (cd "$WORK/game" && exec env "$@" "$GAME_BIN" >> "$WORK/stdout" 2>> "$WORK/stderr") &
    COPY_PID=$!
    t=0
    while :; do
      COPY_WINDOW=$(xdotool search --onlyvisible --name 'Odsłona' 2>/dev/null | sort | comm -13 <(echo "$before") - | head -n 1)
      [ -n "$COPY_WINDOW" ] && return 0
      kill -0 "$COPY_PID" 2>/dev/null || break
      t=$((t + 1)); [ "$t" -lt 600 ] || fail "a copy showed no window within 60 s"
      sleep 0.1
    done
    wait "$COPY_PID" || true
    tail -n 1 "$WORK/stderr" | grep -q "cannot open the game window" || fail "a copy ended at its start: $(cat "$WORK/stderr")"
    echo "note: a copy could not open its window; started again" >&2
  done
  fail "a copy could not open its window three times: $(cat "$WORK/stderr")"
}

# Waits until the copy writing the frame log $1 has shown its title: its bank is read and its
# signal handlers are in place.
wait_for_title() {
  t=0
  until grep -q "begin title" "$1" 2>/dev/null; do
    t=$((t + 1)); [ "$t" -lt 600 ] || fail "a copy did not reach its title within 60 s"
    sleep 0.1
  done
}

# Waits for a copy to end: exit status 0.
wait_copy() {
  t=0
  while kill -0 "$1" 2>/dev/null; do
    t=$((t + 1)); [ "$t" -lt 300 ] || fail "a copy did not end within 30 s of SIGTERM"
    sleep 0.1
  done
  status=0; wait "$1" || status=$?
  [ "$status" = 0 ] || fail "a copy ended with status $status: $(cat "$WORK/stderr")"
}
end_copy() { kill -TERM "$1"; wait_copy "$1"; }   # as a logout does

# $1: which copy is closed first, "idle" or "player".
play_beside_idle_copy() {
  printf '123 300' > "$BANK"
  start_copy
  OTHER_PID=$COPY_PID                       # the idle copy: its title, then the main screen
  start_copy ODSLONA_TEST_FINAL=1 ODSLONA_BENCH_BANK=1300
  GAME_PID=$COPY_PID WINDOW=$COPY_WINDOW    # the player: 1000 of its own before any point
  xdotool windowraise "$WINDOW" windowfocus --sync "$WINDOW" 2>/dev/null || true
  wait_for_scene 40
  first=$(inode)
  key space                                 # the finalist is announced and the final dealt
  wait_for_word_entry 60 || fail "the final did not start"
  # Each column hides "lampa": the first unsolved one takes it. The loss tile lies in columns 1
  # to 6; its transfer to the bank is saved at once, which replaces the file.
  column=1
  while [ "$column" -le 7 ] && [ "$(inode)" = "$first" ]; do
    type_text lampa; key Return
    t=0
    while [ "$t" -lt 300 ] && [ "$(inode)" = "$first" ]; do
      # the column is done when the game asks for a word again
      [ "$t" -ge 20 ] && [ "$(screen_share 220x30+420+486 20 20 120)" -gt 5 ] && break
      sleep 0.2; t=$((t + 1))
    done
    column=$((column + 1))
  done
  [ "$(inode)" != "$first" ] || fail "the bank file was not written after the loss tile"
  saved=$(amount)
  echo "$saved" | grep -Eq '^123 [0-9]+$' || fail "bank file not whole: $saved"
  [ "${saved#123 }" -ge 1300 ] || fail "the player's own change is not in the bank: $saved"
  if [ "$1" = idle ]; then
    end_copy "$OTHER_PID"; OTHER_PID=""
    [ "$(amount)" = "$saved" ] || fail "closing the idle copy first changed the bank from $saved to $(amount)"
    end_copy "$GAME_PID"; GAME_PID=""
  else
    end_copy "$GAME_PID"; GAME_PID=""
    [ "$(amount)" = "$saved" ] || fail "closing the player first changed the bank from $saved to $(amount)"
    end_copy "$OTHER_PID"; OTHER_PID=""
  fi
  [ "$(amount)" = "$saved" ] || fail "$1 closed first: the bank reads $(amount), not $saved"
  echo "$1 closed first: ok ($saved)"
}
play_beside_idle_copy idle
play_beside_idle_copy player

# One signal ends two copies that each brought a change (+1000 and +2000 to 100), both saving at
# the same moment: the file must hold 3100 every time, and no temporary stays behind.
for trial in $(seq 20); do
  printf '123 100' > "$BANK"
  rm -f "$WORK"/trial-*.log
  start_copy ODSLONA_BENCH_BANK=1100 ODSLONA_FRAME_LOG="$WORK/trial-1.log"; OTHER_PID=$COPY_PID
  start_copy ODSLONA_BENCH_BANK=2100 ODSLONA_FRAME_LOG="$WORK/trial-2.log"; GAME_PID=$COPY_PID
  wait_for_title "$WORK/trial-1.log"
  wait_for_title "$WORK/trial-2.log"
  kill -TERM "$OTHER_PID" "$GAME_PID"
  wait_copy "$OTHER_PID"; OTHER_PID=""
  wait_copy "$GAME_PID"; GAME_PID=""
  [ "$(amount)" = "123 3100" ] || fail "trial $trial: the bank reads $(amount), not 123 3100"
  left=$(ls -A "$XDG_DATA_HOME/odslona" | grep '^bank' | tr '\n' ' ')
  [ "$left" = "bank.txt bank.txt.lock " ] || fail "trial $trial: beside the bank: $left"
done
echo "one signal, two copies, 20 times: ok"
