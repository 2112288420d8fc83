#!/usr/bin/env bash
# Opens Analiza with Ctrl+H from an edit box of the real program under a
# virtual X server, then ends the program while the par is still being
# searched: it must end at once, not when the search runs out of time.
# Usage: open-analysis.sh PATH-TO-PELORIX
set -euo pipefail

export QT_QPA_PLATFORM=xcb
# Qt's and X's own libraries keep caches until exit; the leak check belongs to the unit tests.
export ASAN_OPTIONS=detect_leaks=0

fail() {
  echo "FAIL: $*" >&2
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

milliseconds() { echo $(($(date +%s%N) / 1000000)); }

run() {
  "$work/pelorix" &
  local pid=$! main status=0 asked ended
  main=$(wait_for_window "Pelorix by Tarvisk v.1.4") || fail "the main window did not open"
  xdotool windowfocus --sync "$main"

  # Start deals a 15 x 15 board of four colours; its par takes the search's
  # whole five seconds. Then the focus goes to the width box (64, 80).
  xdotool mousemove --sync --window "$main" 44 12 click 1
  xdotool mousemove --sync --window "$main" 76 90 click 1
  xdotool key --clearmodifiers ctrl+h
  wait_for_window "Analiza" >/dev/null || fail "Ctrl+H in the width box did not open Analiza"

  asked=$(milliseconds)
  kill -TERM "$pid"
  wait "$pid" || status=$?
  ended=$(milliseconds)
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
  # Without the cancel the program would wait for the rest of the five seconds.
  [ $((ended - asked)) -lt 3000 ] || fail "the program took $((ended - asked)) ms to end during a search"
}

if [ "${1:-}" = "--inside-x" ]; then
  work=$2
  run
  exit 0
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$1" "$work/pelorix"
printf '[BoardSetup]\r\nWidth=15\r\nHeight=15\r\nColors=4\r\n' > "$work/pelorix.INI"

xvfb-run -a -n $((100 + RANDOM % 900)) -s "-screen 0 1280x1024x24" "$0" --inside-x "$work"
echo "PASS: Ctrl+H opened Analiza and the program ended at once during its search"
