#!/usr/bin/env bash
# Opens Analiza with Ctrl+H from an edit box of the real program under a
# virtual X server, then ends the program while the par is still being
# searched: it must end at once, not when the search runs out of time.
# Usage: open-analysis.sh PATH-TO-PELORIX
set -euo pipefail
# shellcheck source=../support/x-session.sh
source "$(dirname "$0")/../support/x-session.sh"

# A process's state and the CPU time it has used so far, in clock ticks,
# which a busy machine does not stretch as it stretches the time on the wall;
# fails once the process is gone. One that has ended but is not yet waited
# for still shows its whole time.
process_cpu() { # pid
  local stat fields
  stat=$(cat "/proc/$1/stat" 2>/dev/null) || return 1
  read -r -a fields <<<"${stat##*) }"
  echo "${fields[0]} $((fields[11] + fields[12]))"
}

# True once the program has ended; meanwhile $used follows its CPU time since
# it was asked to end.
program_ended() { # pid
  local state ticks
  read -r state ticks < <(process_cpu "$1") || return 0
  used=$((ticks - asked))
  [ "$state" = Z ]
}

run() {
  "$work/pelorix" &
  local pid=$! main asked used=0 status=0 second
  main=$(wait_for_window "$MainTitle") || fail "the main window did not open"
  xdotool windowfocus --sync "$main"

  # Start deals a 15 x 15 board of four colours; its par takes the search's
  # whole five seconds. Then the focus goes to the width box (64, 80).
  xdotool mousemove --sync --window "$main" 44 12 click 1
  xdotool mousemove --sync --window "$main" 76 90 click 1
  xdotool key --clearmodifiers ctrl+h
  wait_for_window "Analiza" >/dev/null || fail "Ctrl+H in the width box did not open Analiza"

  read -r _ asked < <(process_cpu "$pid") || fail "the program ended before it was asked to"
  kill -TERM "$pid"
  wait_until "$WindowSeconds" program_ended "$pid" || fail "the program did not end within $WindowSeconds seconds"
  wait "$pid" || status=$?
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
  # Without the cancel the search would go on for the rest of its five
  # seconds, using a core all the while; ending takes a small part of that.
  second=$(getconf CLK_TCK)
  [ "$used" -lt "$second" ] || fail "the program used $((used * 1000 / second)) ms of CPU to end during a search"
}

make_work "$1"
printf '[BoardSetup]\r\nWidth=15\r\nHeight=15\r\nColors=4\r\n' > "$work/pelorix.INI"

run_inside_x 1280x1024 run
echo "PASS: Ctrl+H opened Analiza and the program ended at once during its search"
