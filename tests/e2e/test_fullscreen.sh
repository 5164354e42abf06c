# F11, F11 again, then Escape and T: the game survives both switches (full screen falling back to
# a scaled full-screen window where an exclusive mode is refused, then its window again), writes
# the bank at each switch and at exit, remembers the choice, deletes pic.png, and shows the game
# scene after each switch.
. "$(dirname "$0")/lib.sh" "$@"
copy_art
write_words domek lampa kotek rower
write_puzzles 13
mkdir -p "$XDG_DATA_HOME/odslona"
printf '123 4500' > "$XDG_DATA_HOME/odslona/bank.txt"

start_game
wait_for_scene 40
printf 'saved 4500\n' > "$XDG_DATA_HOME/odslona/bank.txt"   # only a save rewrites it as 123 4500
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
grep -qx 'fullscreen = yes' "$XDG_CONFIG_HOME/odslona/settings.ini" || fail "full screen was not remembered"
# a second F11 gives back a window of the game's size
FULL_WINDOW=$WINDOW
key F11
t=0
until WINDOW=$(xdotool search --onlyvisible --name 'Odsłona' 2>/dev/null | grep -vx "$FULL_WINDOW" | head -n 1) &&
      [ -n "$WINDOW" ] &&
      [ "$(xdotool getwindowgeometry "$WINDOW" 2>/dev/null | awk '/Geometry/ {print $2}')" = 1024x768 ]; do
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game died at the second F11: $(cat "$WORK/stderr")"
  t=$((t + 1)); [ "$t" -lt 120 ] || fail "no window again after the second F11"
  sleep 0.5
done
wait_for_scene 60
grep -qx 'fullscreen = no' "$XDG_CONFIG_HOME/odslona/settings.ini" || fail "the window was not remembered"
xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
printf 'saved 4500\n' > "$XDG_DATA_HOME/odslona/bank.txt"
quit_by_keys
expect_clean_exit 60 4500
echo "fullscreen: ok"
