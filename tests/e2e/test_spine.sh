# Start, a look at the screen, Escape: exit 0, the bank file written, pic.png gone,
# the plain word list beside the scrambled one.
. "$(dirname "$0")/lib.sh" "$@"
copy_art
write_words domek lampa kotek rower
write_puzzles 13

start_game
wait_for_scene 40
s=$(shot spine)
[ "$(brightness "$s" 1024x768+0+0)" -gt 10 ] || fail "the game screen is black"
key Escape
wait_game 20
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS; stderr: $(cat "$WORK/stderr")"
[ "$(cat "$XDG_DATA_HOME/odslona/bank.txt")" = "123 0" ] || fail "bank file: $(cat "$XDG_DATA_HOME/odslona/bank.txt")"
[ ! -e "$WORK/game/pic.png" ] || fail "pic.png left behind"
[ "$(cat "$WORK/game/media/pxx.txt")" = "domekqlampaqkotekqrowerq" ] || fail "pxx.txt: $(cat "$WORK/game/media/pxx.txt")"
echo "spine: ok"
