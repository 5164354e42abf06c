# Every way the game can be ended from outside keeps the bank: the window's close request
# (sent as a window manager would, there is none under plain Xvfb), SIGTERM, SIGINT, our window
# destroyed by another client, and the X connection killed. pic.png never stays behind.
. "$(dirname "$0")/lib.sh" "$@"
copy_art
write_words domek lampa kotek rower
write_puzzles 13
mkdir -p "$XDG_DATA_HOME/odslona"

# $1 how, $2 the exit status expected
end_game_by() {
  printf '123 4500' > "$XDG_DATA_HOME/odslona/bank.txt"
  start_game
  wait_for_scene 40
  printf 'saved 4500\n' > "$XDG_DATA_HOME/odslona/bank.txt"   # only a save rewrites it as 123 4500
  case "$1" in
    close) /usr/bin/python3 "$SOURCE_DIR/tests/e2e/close_request.py" "$WINDOW" ;;
    term) kill -TERM "$GAME_PID" ;;
    int) kill -INT "$GAME_PID" ;;
    windowclose) xdotool windowclose "$WINDOW" ;;
    windowkill) xdotool windowkill "$WINDOW" ;;
  esac
  wait_game 30
  [ "$GAME_STATUS" = "$2" ] || fail "$1: exit status $GAME_STATUS; stderr: $(cat "$WORK/stderr")"
  [ "$(cat "$XDG_DATA_HOME/odslona/bank.txt" 2>/dev/null)" = "123 4500" ] || fail "$1: the bank was not saved"
  [ ! -e "$WORK/game/pic.png" ] || fail "$1: pic.png left behind"
  echo "$1: ok"
}

end_game_by close 0
end_game_by term 0
end_game_by int 0
end_game_by windowclose 0
# The connection is gone: the bank is saved and the process says so, with a failure status.
end_game_by windowkill 1
grep -q "connection to the display was lost" "$WORK/stderr" || fail "windowkill: nothing said on stderr"
echo "quit: ok"
