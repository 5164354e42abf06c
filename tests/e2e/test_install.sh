# make install into a staging root (DESTDIR): the menu entry, icons, metainfo, manual and media
# land under the prefix; the installed binary, started from an empty folder with ODSLONA_DATA
# naming the staged media, plays a turn, switches to full screen and quits, keeping the bank and
# the new words in $XDG_DATA_HOME/odslona and its cache in $XDG_CACHE_HOME/odslona, and writing
# nothing into the folder it was started from. make uninstall then removes what it put in place
# and the folders it made, and leaves what was there before.
. "$(dirname "$0")/lib.sh" "$@"
BUILD_DIR=$(dirname "$GAME_BIN")
STAGE=$WORK/stage

prefix=$(sed -n 's/^CMAKE_INSTALL_PREFIX:PATH=//p' "$BUILD_DIR/CMakeCache.txt")
# Already there: an empty games/ (as Debian's base system makes it) and another game's menu entry.
mkdir -p "$STAGE$prefix/games" "$STAGE$prefix/share/applications"
echo other > "$STAGE$prefix/share/applications/other.desktop"
before=$(cd "$STAGE" && find . | sort)
DESTDIR=$STAGE "$SOURCE_DIR/scripts/install-game" "$BUILD_DIR" > "$WORK/install.log" 2>&1 ||
  fail "install: $(cat "$WORK/install.log")"
share=$STAGE$prefix/share
for f in applications/odslona.desktop metainfo/io.github.odslona.Odslona.metainfo.xml \
         icons/hicolor/48x48/apps/odslona.png icons/hicolor/128x128/apps/odslona.png \
         icons/hicolor/256x256/apps/odslona.png icons/hicolor/scalable/apps/odslona.svg \
         man/man6/odslona.6.gz odslona/elecc.png odslona/bazaH.txt odslona/data.txt odslona/obrazki/0.jpg \
         odslona/samp/s10.ogg odslona/arialbd.ttf; do
  [ -s "$share/$f" ] || fail "not installed: share/$f"
done
[ ! -e "$share/odslona/pxx.txt" ] || fail "a played game's pxx.txt was installed"
for size in 48 128 256; do
  [ "$(/usr/bin/identify -format '%wx%h' "$share/icons/hicolor/${size}x$size/apps/odslona.png")" = "${size}x$size" ] ||
    fail "the ${size}-pixel icon has the wrong size"
done

# The menu's command is the installed binary.
command=$(sed -n 's/^Exec=//p' "$share/applications/odslona.desktop")
GAME_BIN=$STAGE$command
[ -x "$GAME_BIN" ] || fail "the menu's command $command is not the installed binary"
[ "$("$GAME_BIN" --version)" = "odslona $(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$BUILD_DIR/CMakeCache.txt")" ] ||
  fail "--version: $("$GAME_BIN" --version)"

mkdir "$WORK/empty"
(cd "$WORK/empty" && ODSLONA_DATA=$share/odslona exec "$GAME_BIN" > "$WORK/stdout" 2> "$WORK/stderr") &
GAME_PID=$!
WINDOW=$(xdotool search --sync --onlyvisible --name 'Odsłona' | head -n 1) || fail "no game window"
xdotool windowfocus --sync "$WINDOW" 2>/dev/null || true
wait_for_scene 60

# Waits at most $1 seconds for the file $2 to hold the text $3.
wait_for_text() {
  t=0
  until [ "$(cat "$2" 2>/dev/null)" = "$3" ]; do
    [ "$t" -ge $(($1 * 10)) ] && fail "$2 holds '$(cat "$2" 2>/dev/null)', not '$3'"
    sleep 0.1; t=$((t + 1))
  done
}

key space
wait_for_word_entry 90 || fail "no turn began"
type_text zzzz; key Return
wait_for_text 30 "$XDG_DATA_HOME/odslona/nowe_slowa.txt" zzzz

key F11
t=0
until [ -s "$XDG_CACHE_HOME/odslona/pic.png" ]; do
  [ "$t" -ge 300 ] && fail "no picture in the cache after the switch"
  sleep 0.1; t=$((t + 1))
done
wait_for_text 30 "$XDG_DATA_HOME/odslona/bank.txt" "123 0"
# The full-screen window replaces the first one once the old one has faded out.
t=0
until new=$(xdotool search --onlyvisible --name 'Odsłona' 2>/dev/null | grep -vx "$WINDOW" | head -n 1) && [ -n "$new" ]; do
  kill -0 "$GAME_PID" 2>/dev/null || fail "the game died at the switch: $(cat "$WORK/stderr")"
  [ "$t" -ge 600 ] && fail "no full-screen window within 60 s"
  sleep 0.1; t=$((t + 1))
done
WINDOW=$new
sleep 1
quit_by_keys
wait_game 30
[ "$GAME_STATUS" = 0 ] || fail "exit status $GAME_STATUS; stderr: $(cat "$WORK/stderr")"

[ "$(cat "$XDG_DATA_HOME/odslona/bank.txt")" = "123 0" ] || fail "bank: $(cat "$XDG_DATA_HOME/odslona/bank.txt")"
[ "$(cat "$XDG_DATA_HOME/odslona/nowe_slowa.txt")" = "zzzz" ] || fail "nowe_slowa.txt changed at exit"
words=$(perl -0777 -ne 'print map { chr((ord($_) - 7) % 256) } split //, (split /\n/)[0]' "$share/odslona/bazaH.txt")
[ "$(cat "$XDG_CACHE_HOME/odslona/pxx.txt")" = "$words" ] || fail "the cache's pxx.txt is not the plain word list"
[ ! -e "$XDG_CACHE_HOME/odslona/pic.png" ] || fail "pic.png left in the cache"
[ -z "$(ls -A "$WORK/empty")" ] || fail "the game wrote into the folder it started from: $(ls -A "$WORK/empty")"

uninstall() { env PREFIX="$1" DESTDIR="$2" "$SOURCE_DIR/scripts/uninstall-game" > "$WORK/uninstall.log" 2>&1; }
! uninstall /opt "$STAGE" || fail "make uninstall with another prefix: $(cat "$WORK/uninstall.log")"
uninstall "$prefix" "$STAGE" || fail "make uninstall: $(cat "$WORK/uninstall.log")"
after=$(cd "$STAGE" && find . | sort)
[ "$after" = "$before" ] || fail "make uninstall left the stage changed: $(diff <(echo "$before") <(echo "$after"))"
# Into a DESTDIR that did not exist, the install made the prefix's folders too.
DESTDIR=$WORK/fresh "$SOURCE_DIR/scripts/install-game" "$BUILD_DIR" > "$WORK/install.log" 2>&1 ||
  fail "install: $(cat "$WORK/install.log")"
uninstall "$prefix" "$WORK/fresh" || fail "make uninstall: $(cat "$WORK/uninstall.log")"
[ -z "$(ls -A "$WORK/fresh")" ] || fail "make uninstall left: $(cd "$WORK/fresh" && find . | sort)"
echo "install: ok"
