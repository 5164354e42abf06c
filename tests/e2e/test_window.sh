# The window resized to 1600 by 1200 shows the whole scene scaled, the mouse still hits the
# buttons, and the size is kept in settings.ini for the next start.
ODSLONA_XVFB_SCREEN=1920x1440x24
. "$(dirname "$0")/lib.sh" "$@"
copy_art
write_words domek lampa kotek rower
write_puzzles 13

start_game
wait_for_scene 40
sleep 1
/usr/bin/import -window root -crop 1024x768+0+0 +repage "$SHOTS/before.png"
xdotool windowsize --sync "$WINDOW" 1600 1200
# the next frame is drawn whole at the new size: its bottom right corner shows the scene
end=$(($(date +%s) + 60))
until [ "$(brightness "$(shot resized)" 200x150+1400+1050)" -gt 10 ]; do
  [ "$(date +%s)" -le "$end" ] || fail "no scene in the window's lower right after the resize"
  sleep 0.5
done
sleep 1
/usr/bin/import -window root -crop 1600x1200+0+0 +repage -resize 1024x768 "$SHOTS/after.png"
error=$(/usr/bin/compare -metric RMSE "$SHOTS/before.png" "$SHOTS/after.png" null: 2>&1 | sed 's/.*(\(.*\))/\1/')
awk -v e="$error" 'BEGIN { exit !(e < 0.06) }' || fail "the resized window is not the scene scaled (RMSE $error)"

# INFO, held with the mouse where the scaled scene shows it, opens the information screen
rect=$(scene_rect 140 40 860 395)
xdotool mousemove --sync $(echo "$rect" | awk -F'[x+]' '{print $3 + $1 / 2, $4 + $2 / 2}') mousedown 1
wait_for_colour 60 "$(scene_rect 300 30 380 140)" 160 160 20 no_info_screen || fail "INFO was not hit in the scaled window"
xdotool mouseup 1

quit_by_keys
expect_clean_exit 60 0
grep -qx 'window = 1600x1200' "$XDG_CONFIG_HOME/odslona/settings.ini" || fail "the size was not kept: $(cat "$XDG_CONFIG_HOME/odslona/settings.ini")"
echo "window: ok"
