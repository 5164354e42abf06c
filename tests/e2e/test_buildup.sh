# Rounds on the real display, each puzzle's picture a plain colour of its own: screenshots
# taken all through each round's build-up hold none of that round's colour on the board, which
# the bonus count then shows whole.
. "$(dirname "$0")/lib.sh" "$@"
copy_art
write_words lampa
colours="#ff0000 #00ff00 #0000ff #ffff00 #ff00ff #00ffff #ff8000 #8000ff #00ff80 #ff0080 #80ff00 #0080ff #ffffff"
# shellcheck disable=SC2086  # one colour a word
write_coloured_puzzles $colours

# Pixels (of the board's 560 x 400) within 40 of the colour r g b in a screenshot of the board.
count_near() {
  /usr/bin/convert "$1" -format %c histogram:info:- | awk -v r="$2" -v g="$3" -v b="$4" '
    { n = $1 + 0; split($2, c, /[(),]/)
      if ((c[2] - r)^2 < 1600 && (c[3] - g)^2 < 1600 && (c[4] - b)^2 < 1600) s += n }
    END { print s + 0 }'
}

export ODSLONA_FRAME_LOG="$WORK/frames.log"   # when each build-up begins, shows its first frame and ends
start_game
wait_for_scene 40
now() { date +%s.%N; }
# A loaded machine may take longer over a screenshot than over a build-up: a round with no shot
# wholly within its build-up proves nothing and another is played, up to eight rounds in all.
seen=0; round=0
while [ "$seen" -lt 3 ]; do
  round=$((round + 1))
  [ "$round" -le 8 ] || fail "only $seen of 8 build-ups were caught by a screenshot"
  rm -f "$WORK"/build_*.png "$WORK/shot_times"
  logged=$(wc -l < "$WORK/frames.log")
  key space
  # The build-up takes about 3 s: the board is shot again and again until the turn's prompt shows.
  n=0; end=$(($(date +%s) + 120))
  while :; do
    t0=$(now)
    /usr/bin/import -window root -crop 600x470+240+50 +repage "$WORK/screen.png"
    t1=$(now)
    # the turn's prompt: the build-up is over, and the turn's board lets the picture through its tiles' edges
    [ "$(share_near "$WORK/screen.png" 220x30+180+436 20 20 120)" -gt 5 ] && break
    /usr/bin/convert "$WORK/screen.png" -crop 560x400+20+20 +repage "$WORK/build_$n.png"
    echo "$n $t0 $t1" >> "$WORK/shot_times"
    n=$((n + 1))
    [ "$(date +%s)" -le "$end" ] || fail "round $round: no word entry after the build-up"
  done
  # Only shots taken wholly between the build-up's first frame and its end count: before it the
  # last round's picture may still show, after it the turn's board.
  tail -n +$((logged + 1)) "$WORK/frames.log" > "$WORK/round.log"
  first=$(awk '$2 == "begin" && $3 == "buildup" { b = 1; next } b && $2 == "frame" { print $1; exit }' "$WORK/round.log")
  last=$(awk '$2 == "end" && $3 == "buildup" { print $1; exit }' "$WORK/round.log")
  [ -n "$first" ] && [ -n "$last" ] || fail "round $round: no build-up in the frame log"
  inside=$(awk -v a="$first" -v b="$last" '$2 >= a && $3 <= b { print $1 }' "$WORK/shot_times")
  [ -n "$inside" ] && seen=$((seen + 1))
  type_text lampa; key Return
  wait_for_password_entry 120 || fail "round $round: the word was not taken"
  type_text haslo; key Return
  wait_for_space_prompt 120 || fail "round $round: the round did not end"
  # the bonus count took every tile: the board shows this round's picture whole
  s=$(shot "round_$round")
  colour=$(pixel "$s" 540 270)
  r=${colour%%,*}; b=${colour##*,}; g=${colour#*,}; g=${g%,*}
  /usr/bin/convert "$s" -crop 560x400+260+70 +repage "$WORK/whole.png"
  [ "$(count_near "$WORK/whole.png" "$r" "$g" "$b")" -gt 200000 ] || fail "round $round: no whole picture after the bonus"
  for k in $inside; do
    found=$(count_near "$WORK/build_$k.png" "$r" "$g" "$b")
    if [ "$found" -gt 0 ]; then
      cp "$WORK/build_$k.png" "$SHOTS/leak_round_${round}_$k.png"
      fail "round $round: the build-up's shot $k shows $found pixels of the new picture ($colour)"
    fi
  done
done
quit_by_keys
expect_clean_exit 60 0
echo "buildup: ok"
