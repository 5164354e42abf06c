# The title's last frames with the version line, and the rules and information screens held
# open with the mouse over the frozen game.
. "$(dirname "$0")/lib.sh" "$@"
copy_art
write_words domek lampa kotek rower
write_puzzles 13

start_game
t=0
while :; do    # the version line "v.1.1 (2021)" in olive comes with the title's last 149 frames
  s=$(shot title)
  [ "$(share_near "$s" 200x34+600+500 122 122 22)" -gt 5 ] && break
  t=$((t + 1)); [ "$t" -lt 60 ] || fail "the title's version line never showed"
  sleep 0.2
done
[ "$(brightness "$s" 285x410+400+250)" -gt 20 ] || fail "no figure at rest on the title"

wait_for_scene 40
xdotool mousemove 930 455 mousedown 1
wait_for_colour 60 300x30+240+53 160 160 20 no_rules || fail "no rules title"
sleep 1          # held longer, the screen stays
[ "$(screen_share 300x30+240+53 160 160 20)" -gt 5 ] || fail "the rules went while the button was held"
xdotool mouseup 1
wait_for_no_colour 60 300x30+240+53 160 160 20 rules_stayed || fail "the rules stayed after the release"

xdotool mousemove 930 405 mousedown 3     # any mouse button will do
wait_for_colour 60 300x30+380+140 160 160 20 no_info || fail "no information title"
xdotool mouseup 3
wait_for_no_colour 60 300x30+380+140 160 160 20 info_stayed || fail "the information stayed after the release"
quit_by_keys
expect_clean_exit 60 0
echo "screens: ok"
