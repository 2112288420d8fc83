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

# shellcheck source=../support/play-under-x.sh
source "$(dirname "$0")/../support/play-under-x.sh"

# Runs inside the X server: start, play the one move, answer the boxes, and
# ask the program to end the way the desktop does.
play() {
  "$work/pelorix" &
  local pid=$! main status=0
  main=$(wait_for_window "Pelorix by Tarvisk v.1.4") || fail "the main window did not open"
  xdotool windowfocus --sync "$main"

  # Start deals the stored 2 x 1 board.
  play_two_by_one "$main"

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
