#!/usr/bin/env bash
# Plays one whole game in the real program under a virtual X server and checks
# that closing it stores the board dimensions and the new record.
# Usage: play-small-game.sh PATH-TO-PELORIX
set -euo pipefail

export QT_QPA_PLATFORM=xcb
# Qt's and X's own libraries keep caches until exit; the leak check belongs to the unit tests.
export ASAN_OPTIONS=detect_leaks=0

fail() {
  echo "FAIL: $*" >&2
  echo "--- settings file:" >&2
  cat "$work/pelorix.INI" >&2 || true
  exit 1
}

wait_for_window() { # title
  local id
  for _ in $(seq 1 100); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# Answers the message box of the given caption with Enter, its default button.
answer_box() { # caption
  local box
  box=$(wait_for_window "$1") || fail "no message box \"$1\""
  xdotool windowfocus --sync "$box" key --clearmodifiers Return
  for _ in $(seq 1 50); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "message box \"$1\" did not close"
}

# Runs inside the X server: start, play the one move, answer the boxes, and
# ask the program to end the way the desktop does.
play() {
  "$work/pelorix" &
  local pid=$! main status=0
  main=$(wait_for_window "Pelorix by Tarvisk v.1.4") || fail "the main window did not open"
  xdotool windowfocus --sync "$main"

  # Start deals the stored 2 x 1 board; cells are 190 pixels wide in the
  # opening window, so cell (1, 0) spans client pixels 290..479 across. The
  # pointer has to enter a cell other than (0, 0) to mark a group.
  xdotool mousemove --sync --window "$main" 44 12 click 1
  sleep 0.3
  xdotool mousemove --sync --window "$main" 350 60
  sleep 0.2
  xdotool mousemove --sync --window "$main" 360 70 click 1

  answer_box "Bonus"
  answer_box "Nowy rekord"
  answer_box "Najlepszy ruch"

  kill -TERM "$pid"
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

if [ "${1:-}" = "--inside-x" ]; then
  work=$2
  play
  exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$1" "$work/pelorix"
# A stored 2 x 1 one-colour layout with a weaker earlier result, so the game
# beats both the best score and the best move, and a comment line to keep.
printf '; kept as it is\r\n[BoardSetup]\r\nWidth=2\r\nHeight=1\r\nColors=1\r\n[HighScore]\r\nDims_0=2x1x1\r\nPoints_0=3\r\nBestMove_0=1\r\nMoves_0=1\r\nBonus_0=1\r\nDims_1=???\r\n' \
  > "$work/pelorix.INI"

xvfb-run -a -s "-screen 0 1280x1024x24" "$0" --inside-x "$work"

ini=$(tr -d '\r' < "$work/pelorix.INI")
expect() { grep -qxF "$1" <<<"$ini" || fail "missing line: $1"; }
for line in "; kept as it is" "Width=2" "Height=1" "Colors=1" "Dims_0=2x1x1" "Points_0=3" \
  "Dims_1=2x1x1" "Points_1=4" "BestMove_1=2" "Moves_1=1" "Bonus_1=2" "Dims_2=???"; do
  expect "$line"
done
echo "PASS: a whole game was played and stored"
