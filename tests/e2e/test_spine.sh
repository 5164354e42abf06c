# Start, a look at the screen and the first board, Escape then T: exit 0, the bank file written,
# pic.png gone, the plain word list beside the scrambled one.
. "$(dirname "$0")/lib.sh" "$@"
copy_art
write_words domek lampa kotek rower
write_puzzles 13

start_game
wait_for_scene 40
s=$(shot spine)
[ "$(brightness "$s" 1024x768+0+0)" -gt 10 ] || fail "the game screen is black"
# The real start's screen against its reference: the hint line above the board clear and cream,
# then, after Space, the first tile at (260, 70) to the pixel: its light edge on x 262 and y 71,
# nothing of it on x 259 or y 69.
[ "$(share_near "$s" 540x28+270+34 232 224 192 8)" -gt 950 ] || fail "the hint line is not clear at the start"
key space
wait_for_word_entry 60 || fail "no word entry after Space"
s=$(shot first_board)
[ "$(share_near "$s" 150x28+270+34 232 224 192 8)" -gt 950 ] || fail "the hint line is covered"
[ "$(share_near "$s" 1x40+262+90 120 166 232 8)" -gt 950 ] || fail "the first tile's left edge is not at x 262"
[ "$(share_near "$s" 40x1+280+71 120 166 232 8)" -gt 950 ] || fail "the first tile's top edge is not at y 71"
[ "$(share_near "$s" 1x60+259+80 120 166 232 30)" -le 5 ] || fail "the first tile reaches left of x 260"
[ "$(share_near "$s" 60x1+270+69 120 166 232 30)" -le 5 ] || fail "the first tile reaches above y 70"
[ "$(share_near "$s" 50x50+275+85 52 104 186 8)" -gt 300 ] || fail "the first tile's face is not where it belongs"
quit_by_keys
expect_clean_exit 60 0
[ "$(cat "$WORK/game/media/pxx.txt")" = "domekqlampaqkotekqrowerq" ] || fail "pxx.txt: $(cat "$WORK/game/media/pxx.txt")"
echo "spine: ok"
