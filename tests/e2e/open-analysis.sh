#!/usr/bin/env bash
# Opens Analiza with Ctrl+H from an edit box of the real program under a
# virtual X server, then ends the program while the par is still being
# searched: it must end at once, not when the search runs out of time.
# Usage: open-analysis.sh PATH-TO-PELORIX
set -euo pipefail
# shellcheck source=../support/x-session.sh
source "$(dirname "$0")/../support/x-session.sh"

milliseconds() { echo $(($(date +%s%N) / 1000000)); }

run() {
  "$work/pelorix" &
  local pid=$! main asked ended
  main=$(wait_for_window "$MainTitle") || fail "the main window did not open"
  xdotool windowfocus --sync "$main"

  # Start deals a 15 x 15 board of four colours; its par takes the search's
  # whole five seconds. Then the focus goes to the width box (64, 80).
  xdotool mousemove --sync --window "$main" 44 12 click 1
  xdotool mousemove --sync --window "$main" 76 90 click 1
  xdotool key --clearmodifiers ctrl+h
  wait_for_window "Analiza" >/dev/null || fail "Ctrl+H in the width box did not open Analiza"

  asked=$(milliseconds)
  close_program "$pid"
  ended=$(milliseconds)
  # Without the cancel the program would wait for the rest of the five seconds.
  [ $((ended - asked)) -lt 3000 ] || fail "the program took $((ended - asked)) ms to end during a search"
}

make_work "$1"
printf '[BoardSetup]\r\nWidth=15\r\nHeight=15\r\nColors=4\r\n' > "$work/pelorix.INI"

run_inside_x 1280x1024 run
echo "PASS: Ctrl+H opened Analiza and the program ended at once during its search"
