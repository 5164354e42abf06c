# The family's photo: a picture put in the photos' folder joins the puzzles, is dealt before the
# puzzles earlier games have seen, and its file name, typed with its Polish letters, wins the bonus.
. "$(dirname "$0")/lib.sh" "$@"
copy_art
write_words lampa
write_same_answer_puzzles 13 '#20e040'
photos="$XDG_DATA_HOME/odslona/zdjecia"
mkdir -p "$photos" "$XDG_STATE_HOME/odslona"
# Larger than the frame and of other proportions: the game fits it to the frame when it deals it.
/usr/bin/convert -size 1600x1200 'xc:#d02090' "$photos/Żółta łódka.jpg"
printf 'Pływa po jeziorze\n' > "$photos/Żółta łódka.txt"
printf 'x' > "$photos/IMG_2041.jpg"
# Every catalogue puzzle was dealt by earlier games: the photo is the one not seen yet.
printf 'zrodlo/HASLO\n' > "$XDG_STATE_HOME/odslona/dealt.txt"

start_game
wait_for_scene 40
key space
wait_for_word_entry 120 || fail "the first turn did not start"
type_text lampa; key Return
wait_for_password_entry 120 || fail "the word was not taken"
type_text 'żółta łódka'; key Return
# The bonus count takes every tile off: the photo's colour fills the middle of the board.
wait_for_colour 120 40x40+520+250 208 32 144 no_photo || fail "the photo was not dealt, or its name did not win"
wait_for_space_prompt 120 || fail "the round did not end after the bonus"
grep -qx 'zdjecia/Żółta łódka.jpg' "$XDG_STATE_HOME/odslona/dealt.txt" || fail "the photo is not remembered as dealt"
[ "$(grep -c 'IMG_2041.jpg' "$WORK/stderr")" = 1 ] || fail "the camera's file name was not named once: $(cat "$WORK/stderr")"
quit_by_keys
wait_game 60
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS"
echo "photos: ok"
