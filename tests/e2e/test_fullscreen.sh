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
key F11
sleep 3
[ "$(cat "$XDG_DATA_HOME/odslona/bank.txt" 2>/dev/null)" = "123 4500" ] || fail "the switch did not write the bank"
kill -0 "$GAME_PID" 2>/dev/null || fail "the game died at the switch: $(cat "$WORK/stderr")"
WINDOW=$(xdotool search --onlyvisible --name 'Odsłona' | head -n 1)
s=$(shot after_switch)
[ "$(brightness "$s" 1280x1024+0+0)" -gt 10 ] || fail "black screen after the switch"
# the scene fills the screen's width, scaled to fit: the left panel is near the left edge
key F11          # a second F11 does nothing
sleep 1
rm -f "$XDG_DATA_HOME/odslona/bank.txt"
key Escape
expect_clean_exit 20 4500
echo "fullscreen: ok"
