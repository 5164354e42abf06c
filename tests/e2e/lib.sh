# Shared steps of the end-to-end tests: a real X server (Xvfb), the real binary, keys typed
# with xdotool, screenshots with ImageMagick, and sound into ALSA's null device.
# A test script does:  . "$(dirname "$0")/lib.sh" "$@"  then uses the functions below.
set -eu

GAME_BIN=$(readlink -f "$1")   # the game starts in its own folder: a relative path would not do
SOURCE_DIR=$(readlink -f "$2")
WORK=$(mktemp -d "${TMPDIR:-/tmp}/odslona-e2e-XXXXXX")
GAME_PID=""
XVFB_PID=""
WATCHDOG_PID=""

# Whatever ends the script (a pass, a failure, a signal, its own time limit) ends the game and
# the X server and removes the work folder, unless ODSLONA_KEEP asks to keep it.
stop() {  # ends a child of this script and waits (5 s at most) until it is gone
  [ -n "$1" ] || return 0
  kill "$1" 2>/dev/null || return 0
  for _ in $(seq 50); do kill -0 "$1" 2>/dev/null || break; sleep 0.1; done
  kill -9 "$1" 2>/dev/null || true
  wait "$1" 2>/dev/null || true
}
cleanup() {
  set +e
  stop "$GAME_PID"
  stop "$WATCHDOG_PID"
  stop "$XVFB_PID"
  [ -n "${ODSLONA_KEEP:-}" ] || rm -rf "$WORK" || { sleep 1; rm -rf "$WORK"; }
}
trap cleanup EXIT
trap 'exit 129' HUP
trap 'exit 130' INT
trap 'exit 143' TERM

# A limit of the script's own, below ctest's, so that a run out of time still cleans up.
LIMIT=${ODSLONA_E2E_LIMIT:-2000}
(
  sleep "$LIMIT" & s=$!
  trap 'kill $s 2>/dev/null; exit 0' TERM
  wait $s
  echo "FAIL: the test ran past its limit of $LIMIT s" >&2
  kill -TERM $$
) &
WATCHDOG_PID=$!

# A private X server: Xvfb picks a free display number itself, so tests can run side by side.
# ODSLONA_IN_X=1 uses the present $DISPLAY instead (to watch a test on a real screen).
if [ -z "${ODSLONA_IN_X:-}" ]; then
  Xvfb -displayfd 3 -screen 0 "${ODSLONA_XVFB_SCREEN:-1280x1024x24}" -nolisten tcp 3> "$WORK/display" 2> "$WORK/xvfb.log" &
  XVFB_PID=$!
  t=0
  while ! grep -q '[0-9]' "$WORK/display" 2>/dev/null; do
    kill -0 "$XVFB_PID" 2>/dev/null || { echo "FAIL: Xvfb did not start: $(cat "$WORK/xvfb.log")" >&2; exit 1; }
    [ "$t" -lt 600 ] || { echo "FAIL: Xvfb did not come up within 60 s" >&2; exit 1; }
    sleep 0.1; t=$((t + 1))
  done
  export DISPLAY=":$(head -n 1 "$WORK/display")"
fi

SHOTS=${ODSLONA_SHOTS:-$WORK/shots}
mkdir -p "$WORK/game/media" "$WORK/home" "$WORK/data" "$WORK/config" "$WORK/state" "$WORK/cache" "$SHOTS"
printf 'pcm.!default { type null }\n' > "$WORK/home/.asoundrc"
printf '[general]\ndrivers = null\n' > "$WORK/home/.alsoftrc"
# The bank, settings, remembered state and cache of this test alone, never the player's.
export HOME="$WORK/home" XDG_DATA_HOME="$WORK/data" XDG_CONFIG_HOME="$WORK/config" XDG_STATE_HOME="$WORK/state" \
  XDG_CACHE_HOME="$WORK/cache"
# Sound libraries keep their sockets and cookies here rather than in a pulse-* folder of /tmp.
mkdir -m 700 "$WORK/run"
export XDG_RUNTIME_DIR="$WORK/run"

fail() { echo "FAIL: $*" >&2; exit 1; }

# The game's art, fonts and sounds, copied so that the game may write into its media folder.
copy_art() {
  for f in elecc.png "M L.png" lit.png tlo3.png arial.ttf arialbd.ttf samp; do
    cp -r "$SOURCE_DIR/media/$f" "$WORK/game/media/"
  done
}

copy_real_content() {
  cp -r "$SOURCE_DIR/media/bazaH.txt" "$SOURCE_DIR/media/data.txt" "$SOURCE_DIR/media/obrazki" "$WORK/game/media/"
}

# Fixture words (one per argument) scrambled with the game's offset of 7.
write_words() {
  printf '%sq' "$@" | perl -pe 's/(.)/chr((ord($1) + 7) % 256)/gse' > "$WORK/game/media/bazaH.txt"
}

# N fixture puzzles: "zrodlo n/Kategoria n/Podpowiedz n/HASLO n/haslo n/drugie n/" (answers spelled with letters).
write_puzzles() {
  n=$1; : > "$WORK/game/media/data.txt"
  i=0
  while [ "$i" -lt "$n" ]; do
    tag=$(printf "\\$(printf '%03o' $((97 + i % 26)))")
    [ "$i" -gt 0 ] && printf '\n' >> "$WORK/game/media/data.txt"
    printf 'zrodlo %s/Kategoria %s/Podpowiedz %s/HASLO %s/haslo %s/drugie %s/' "$i" "$i" "$i" "$i" "$tag" "$tag" \
      >> "$WORK/game/media/data.txt"
    i=$((i + 1))
  done
}

# Fixture puzzles that all take the answer "haslo", one for each colour given, each a plain
# picture of its colour.
write_coloured_puzzles() {
  : > "$WORK/game/media/data.txt"; mkdir -p "$WORK/game/media/obrazki"
  i=0
  for c in "$@"; do
    [ "$i" -gt 0 ] && printf '\n' >> "$WORK/game/media/data.txt"
    printf 'zrodlo/Kategoria/Podpowiedz %s/HASLO/haslo/haslo/' "$i" >> "$WORK/game/media/data.txt"
    /usr/bin/convert -size 560x400 "xc:$c" "$WORK/game/media/obrazki/$i.jpg"
    i=$((i + 1))
  done
}

# N fixture puzzles that all take the answer "haslo", each with a plain picture of colour $2.
write_same_answer_puzzles() {
  colours=""; k=0
  while [ "$k" -lt "$1" ]; do colours="$colours $2"; k=$((k + 1)); done
  # shellcheck disable=SC2086  # one colour a word
  write_coloured_puzzles $colours
}

# Starts the game in its folder and waits for its window.
start_game() {
  (cd "$WORK/game" && exec "$GAME_BIN" > "$WORK/stdout" 2> "$WORK/stderr") &
  GAME_PID=$!
  WINDOW=$(xdotool search --sync --onlyvisible --name 'Odsłona' | head -n 1) || fail "no game window"
  xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
}

# Waits until the game has ended (at most $1 seconds); its exit status goes to GAME_STATUS.
wait_game() {
  limit=$1; t=0
  while kill -0 "$GAME_PID" 2>/dev/null; do
    [ "$t" -ge $((limit * 10)) ] && { kill "$GAME_PID"; fail "the game did not end within $limit s"; }
    sleep 0.1; t=$((t + 1))
  done
  GAME_STATUS=0; wait "$GAME_PID" || GAME_STATUS=$?
  GAME_PID=""
}

# The game has ended within $1 seconds as a quit should: exit status 0, the bank file holding
# "123 $2", and no pic.png left behind.
expect_clean_exit() {
  wait_game "$1"
  [ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS; stderr: $(cat "$WORK/stderr")"
  [ "$(cat "$XDG_DATA_HOME/odslona/bank.txt")" = "123 $2" ] || fail "bank file: $(cat "$XDG_DATA_HOME/odslona/bank.txt")"
  [ ! -e "$WORK/game/pic.png" ] || fail "pic.png left behind"
}

# Taps of 50 ms, as a quick player types: the game latches presses between its polls, so a tap
# shorter than a slow frame still counts.
key() {
  for k in "$@"; do
    xdotool keydown --window "$WINDOW" "$k"; sleep 0.05; xdotool keyup --window "$WINDOW" "$k"; sleep 0.1
  done
}
# The window may be gone before the key is let go (Escape, N): that release is not an error.
hold_key() { xdotool keydown --window "$WINDOW" "$1"; sleep "$2"; xdotool keyup --window "$WINDOW" "$1" 2>/dev/null || true; }
# Characters come through the turn's event queue, so they need no long gaps.
type_text() { xdotool type --window "$WINDOW" --delay 150 "$1"; }
shot() { /usr/bin/import -window root "$SHOTS/$1.png"; echo "$SHOTS/$1.png"; }

# Colour of one pixel of a screenshot, as "r,g,b".
pixel() {
  /usr/bin/convert "$1" -format "%[fx:int(255*p{$2,$3}.r)],%[fx:int(255*p{$2,$3}.g)],%[fx:int(255*p{$2,$3}.b)]" info:
}

# Mean brightness (0..255) of a rectangle WxH+X+Y of a screenshot.
brightness() {
  /usr/bin/convert "$1" -crop "$2" -colorspace Gray -format "%[fx:int(255*mean)]" info:
}

# Darkest grey level (0..255) in a rectangle WxH+X+Y of a screenshot: text leaves dark pixels.
darkest() {
  /usr/bin/convert "$1" -crop "$2" +repage -colorspace Gray -format "%[fx:int(255*minima)]" info:
}

# Share of pixels (per mille) of a screenshot's rectangle WxH+X+Y within 20 (or $6) of the colour r g b.
share_near() {
  near=${6:-20}
  /usr/bin/convert "$1" -crop "$2" +repage -fx \
    "(abs(255*r-$3)<$near && abs(255*g-$4)<$near && abs(255*b-$5)<$near) ? 1 : 0" -format "%[fx:int(1000*mean)]" info:
}

# Share (per mille) of the colour r g b ($2 $3 $4, within $5 or 20) on the screen's rectangle $1 (WxH+X+Y) now.
screen_share() {
  /usr/bin/import -window root -crop "$1" +repage "$WORK/probe.png" 2>/dev/null || { echo 0; return; }
  share_near "$WORK/probe.png" "${1%%+*}+0+0" "$2" "$3" "$4" "${5:-20}" 2>/dev/null || echo 0
}

# Waits at most $1 seconds until the rectangle $2 of the screen shows the colour r g b ($3 $4 $5);
# on time-out it keeps a screenshot named $6 and fails.
wait_for_colour() { wait_for_share -gt "$@"; }

# The opposite: waits at most $1 seconds until the colour has left the rectangle.
wait_for_no_colour() { wait_for_share -le "$@"; }

# Both waits: the colour's share of the rectangle compared ($1: -gt or -le) with 5 per mille.
wait_for_share() {
  test=$1; shift
  end=$(($(date +%s) + $1))
  while [ "$(date +%s)" -le "$end" ]; do
    [ "$(screen_share "$2" "$3" "$4" "$5")" "$test" 5 ] && return 0
    sleep 0.3
  done
  shot "$6" > /dev/null
  echo "waited $1 s in vain for $6" >&2
  return 1
}

# Waits at most $1 seconds until the file $2 holds exactly the text $3.
wait_for_file_text() {
  end=$(($(date +%s) + $1))
  while [ "$(date +%s)" -le "$end" ]; do
    [ -f "$2" ] && [ "$(cat "$2")" = "$3" ] && return 0
    sleep 0.2
  done
  echo "waited $1 s in vain for $2 to read: $3 (it reads: $(cat "$2" 2>/dev/null))" >&2
  return 1
}

# The main screen is up: its top right corner shows the background instead of the title's dark green.
wait_for_scene() {
  colour=$(/usr/bin/convert "$SOURCE_DIR/media/tlo3.png" -format '%[fx:int(255*p{1010,10}.r)] %[fx:int(255*p{1010,10}.g)] %[fx:int(255*p{1010,10}.b)]' info:)
  # shellcheck disable=SC2086  # three numbers
  wait_for_colour "$1" 6x6+1007+7 $colour no_scene || fail "the main screen did not come up within $1 s"
  sleep 0.3
}

# "wpisz słowo" in dark blue under the board: a turn takes words.
wait_for_word_entry() { wait_for_colour "$1" 220x30+420+486 20 20 120 no_word_entry; }
# The password field: a plain dark blue strip over the typed word's place (the background there is close).
wait_for_password_entry() {
  end=$(($(date +%s) + $1))
  while [ "$(date +%s)" -le "$end" ]; do
    [ "$(screen_share 200x20+600+575 14 26 38 5)" -gt 500 ] && return 0
    sleep 0.3
  done
  shot no_password_entry > /dev/null
  echo "waited $1 s in vain for the password field" >&2
  return 1
}
# A rectangle of the 1024 x 768 scene ($1 $2 $3 $4: width, height, x, y) where the screen shows it
# now, as WxH+X+Y: the game's window scales the scene to fit and centres it.
scene_rect() {
  geometry=$(xdotool getwindowgeometry "$WINDOW" 2>/dev/null)
  at=$(echo "$geometry" | awk '/Position/ {print $2}'); size=$(echo "$geometry" | awk '/Geometry/ {print $2}')
  awk -v w="$1" -v h="$2" -v x="$3" -v y="$4" -v at="${at%% *}" -v size="$size" 'BEGIN {
    split(at, p, ","); split(size, s, "x"); k = s[1] / 1024; if (s[2] / 768 < k) k = s[2] / 768
    ox = p[1] + (s[1] - 1024 * k) / 2; oy = p[2] + (s[2] - 768 * k) / 2
    printf "%dx%d+%d+%d\n", w * k, h * k, ox + x * k, oy + y * k }'
}

# The pause screen's question "Zakończyć grę? T / N", in pale yellow, wherever the window shows the scene.
wait_for_pause() {
  end=$(($(date +%s) + $1))
  while [ "$(date +%s)" -le "$end" ]; do
    [ "$(screen_share "$(scene_rect 300 34 362 282)" 230 230 120)" -gt 5 ] && return 0
    sleep 0.3
  done
  shot no_pause_screen > /dev/null
  echo "waited $1 s in vain for the pause screen" >&2
  return 1
}

# Players leave the game: Escape opens the pause screen, T answers its question.
quit_by_keys() {
  key Escape
  wait_for_pause 60 || fail "Escape did not open the pause screen"
  key t
}

# The grey "< SPACE > to start" prompt under the board.
wait_for_space_prompt() { wait_for_colour "$1" 240x30+420+562 200 200 200 no_space_prompt; }

