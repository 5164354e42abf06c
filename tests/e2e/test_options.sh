# The command line wins over the start values and the settings: started from an empty folder
# with --data naming the media and --fullscreen, with settings.ini asking for a window, the game
# finds its media and opens full screen at once.
. "$(dirname "$0")/lib.sh" "$@"
copy_art
write_words domek lampa kotek rower
write_puzzles 13
mkdir -p "$WORK/elsewhere" "$XDG_CONFIG_HOME/odslona"
printf 'fullscreen = no\n' > "$XDG_CONFIG_HOME/odslona/settings.ini"

(cd "$WORK/elsewhere" && exec "$GAME_BIN" --data "$WORK/game/media" --fullscreen > "$WORK/stdout" 2> "$WORK/stderr") &
GAME_PID=$!
t=0
until WINDOW=$(xdotool search --onlyvisible --name 'Odsłona' 2>/dev/null | head -n 1) && [ -n "$WINDOW" ]; do
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game ended without a window: $(cat "$WORK/stderr")"
  t=$((t + 1)); [ "$t" -lt 600 ] || fail "no game window within 60 s"
  sleep 0.1
done
screen_size=$(xdotool getdisplaygeometry | tr ' ' x)
window_size=$(xdotool getwindowgeometry "$WINDOW" | awk '/Geometry/ {print $2}')
[ "$window_size" = "$screen_size" ] || fail "--fullscreen opened a $window_size window on a $screen_size screen"
xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
quit_by_keys
expect_clean_exit 60 0
[ -z "$(ls -A "$WORK/elsewhere")" ] || fail "the game wrote into the folder it was started from: $(ls -A "$WORK/elsewhere")"
echo "options: ok"
