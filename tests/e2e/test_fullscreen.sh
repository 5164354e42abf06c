# F11 then Escape: the game survives the switch (falling back to a scaled full-screen window
# where an exclusive mode is refused), writes the bank at the switch and at exit, deletes pic.png,
# and shows the game scene after the switch.
. "$(dirname "$0")/lib.sh" "$@"
copy_art
write_words domek lampa kotek rower
write_puzzles 13
mkdir -p "$XDG_DATA_HOME/odslona"
printf '123 4500' > "$XDG_DATA_HOME/odslona/bank.txt"

start_game
wait_for_scene 40
rm -f "$XDG_DATA_HOME/odslona/bank.txt"
OLD_WINDOW=$WINDOW
key F11
wait_for_file_text 60 "$XDG_DATA_HOME/odslona/bank.txt" "123 4500" || fail "the switch did not write the bank"
# the new window comes up after the fade-out; until then the screen goes dark
t=0
# (the old window may still be listed for a moment as it goes: only a new one will do)
until WINDOW=$(xdotool search --onlyvisible --name 'Odsłona' 2>/dev/null | grep -vx "$OLD_WINDOW" | head -n 1) &&
      [ -n "$WINDOW" ] &&
      [ "$(brightness "$(shot after_switch)" 1280x1024+0+0)" -gt 10 ]; do
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game died at the switch: $(cat "$WORK/stderr")"
  t=$((t + 1)); [ "$t" -lt 120 ] || fail "black screen after the switch"
  sleep 0.5
done
# full screen covers the screen, with or without a window manager to ask
screen_size=$(xdotool getdisplaygeometry | tr ' ' x)
window_size=$(xdotool getwindowgeometry "$WINDOW" | awk '/Geometry/ {print $2}')
[ "$window_size" = "$screen_size" ] || fail "the full-screen window is $window_size on a $screen_size screen"
key F11          # a second F11 does nothing
sleep 1          # (nothing to wait for: the game must simply still be there)
kill -0 "$GAME_PID" 2>/dev/null || fail "the game died at the second F11: $(cat "$WORK/stderr")"
rm -f "$XDG_DATA_HOME/odslona/bank.txt"
quit_by_keys
expect_clean_exit 60 4500
echo "fullscreen: ok"
