# Names written in settings.ini appear in the players' panels, and with two players there is no
# third panel.
. "$(dirname "$0")/lib.sh" "$@"
copy_art
write_words domek lampa kotek rower
write_puzzles 13
mkdir -p "$XDG_CONFIG_HOME/odslona"
printf 'players = Aleksandra, Ola\n' > "$XDG_CONFIG_HOME/odslona/settings.ini"

start_game
wait_for_scene 40
s=$(shot names)
# "gr.A" in the big font ends near x 190; a name as long as Aleksandra reaches the score's side.
[ "$(share_near "$s" 36x50+200+655 200 200 200 60)" -gt 5 ] || fail "the first player's name is not Aleksandra's"
[ "$(share_near "$s" 120x50+415+655 133 133 133 30)" -gt 5 ] || fail "no name in the second panel"
[ "$(share_near "$s" 240x50+712+655 133 133 133 30)" -le 1 ] || fail "a third panel with two players"
[ ! -s "$WORK/stderr" ] || fail "stderr: $(cat "$WORK/stderr")"
key Escape
wait_for_colour 30 200x50+412+200 120 220 220 no_pause || fail "no pause screen"
key t
expect_clean_exit 60 0
echo "names: ok"
