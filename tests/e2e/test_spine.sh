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
hold_key Escape 1   # held: a busy machine may poll the keyboard seldom
expect_clean_exit 60 0
[ "$(cat "$WORK/game/media/pxx.txt")" = "domekqlampaqkotekqrowerq" ] || fail "pxx.txt: $(cat "$WORK/game/media/pxx.txt")"
echo "spine: ok"
