# The pause: Escape in a turn holds the pause screen still for 5 s and the turn's clock with it;
# Escape again lets the turn go on to its time-out. Escape then T ends the game with the bank
# saved, and the close button ends it at once from the pause screen too.
. "$(dirname "$0")/lib.sh" "$@"
copy_art
write_words lampa
write_same_answer_puzzles 13 '#20e040'
mkdir -p "$XDG_DATA_HOME/odslona"

start_game
wait_for_scene 40
key space
wait_for_word_entry 120 || fail "the first turn did not start"
started=$(date +%s.%N)
type_text lam
key Escape
wait_for_pause 60 || fail "Escape did not open the pause screen"
a=$(shot paused_first)
sleep 5
b=$(shot paused_later)
[ "$(/usr/bin/compare -metric AE "$a" "$b" null: 2>&1)" = 0 ] || fail "the pause screen changed in 5 s"
[ "$(share_near "$a" 560x400+260+70 32 224 64)" -lt 5 ] || fail "the picture shows through the pause screen"
key Escape
wait_for_word_entry 60 || fail "the turn did not come back after the pause"
# the turn clock's 19.5 s run on from where they stood: the turn ends 5 s later than without the pause
wait_for_no_colour 120 220x30+420+486 20 20 120 turn_not_over || fail "the turn did not end"
ended=$(date +%s.%N)
awk -v s="$started" -v e="$ended" 'BEGIN { exit !(e - s > 19.5 + 4.5) }' || fail "the turn ended $(awk -v s="$started" -v e="$ended" 'BEGIN { print e - s }') s after it began: the clock ran in the pause"

quit_by_keys
expect_clean_exit 60 0

# The close button on the pause screen ends the game at once, the bank saved.
printf '123 4500' > "$XDG_DATA_HOME/odslona/bank.txt"
start_game
wait_for_scene 40
key Escape
wait_for_pause 60 || fail "Escape did not open the pause screen"
/usr/bin/python3 "$SOURCE_DIR/tests/e2e/close_request.py" "$WINDOW"
expect_clean_exit 30 4500
echo "pause: ok"
