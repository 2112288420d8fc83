#!/usr/bin/env bash
# Runs the real program the ways that used to lose results, under a virtual X
# server, and checks that every finished game is in the settings file:
#   first-closes-first, second-closes-first: two copies on one settings file,
#     each finishing a game, closed in that order;
#   killed: a copy killed with SIGKILL after a finished game;
#   hand-edit: the file edited by hand while the program runs.
# Usage: real-copies.sh PATH-TO-PELORIX SCENARIO
set -euo pipefail
# shellcheck source=../support/x-session.sh
source "$(dirname "$0")/../support/x-session.sh"

# Identity and time of the settings file: unchanged when nothing rewrote it.
file_stamp() {
  stat -c '%i %y %s' "$work/pelorix.INI"
}

start_copy() {
  "$work/pelorix" &
  started=$!
  wait_for_window "$MainTitle" "$started" >/dev/null || fail "the main window did not open"
}

two_copies() { # which closes first: 1 or 2
  start_copy
  local first=$started
  start_copy
  local second=$started
  # Both open centred on the screen; the second moves aside so that each
  # one's clicks reach it.
  xdotool windowmove --sync "$(find_window "$MainTitle" "$second")" 0 0

  play_stored_game "$first"
  expect_lines "Dims_1=2x1x1" "Dims_2=???"
  play_stored_game "$second"
  expect_lines "Dims_1=2x1x1" "Dims_2=2x1x1" "Dims_3=???"

  # Each copy's list is now what the file holds, so neither exit writes.
  local saved
  saved=$(file_stamp)
  if [ "$1" = 1 ]; then
    close_program "$first"
    close_program "$second"
  else
    close_program "$second"
    close_program "$first"
  fi
  [ "$(file_stamp)" = "$saved" ] || fail "a copy's exit rewrote the file: its list differed from the file"
}

killed() {
  start_copy
  local pid=$started
  play_stored_game "$pid"
  # The save follows the last box, before any exit; the kill comes only once
  # the file has it.
  wait_until "$WindowSeconds" grep -q "Dims_2=???" "$work/pelorix.INI" || fail "the finished game was not saved"
  kill -KILL "$pid"
  wait "$pid" || true
}

hand_edit() {
  start_copy
  local pid=$started
  sed -i 's/^Points_0=3\r$/Points_0=7\r/; 1i ; edited while running\r' "$work/pelorix.INI"
  play_stored_game "$pid"
  close_program "$pid"
}

play_scenario() { # scenario
  case "$1" in
  first-closes-first) two_copies 1 ;;
  second-closes-first) two_copies 2 ;;
  killed) killed ;;
  hand-edit) hand_edit ;;
  *) fail "unknown scenario $1" ;;
  esac
}

scenario=$2
make_work "$1"
store_small_layout

run_inside_x 1600x1200 play_scenario "$scenario"

expect_lines "; kept as it is" "Width=2" "Height=1" "Colors=1" "Dims_0=2x1x1" \
  "Dims_1=2x1x1" "Points_1=4" "BestMove_1=2" "Moves_1=1" "Bonus_1=2"
case "$scenario" in
*-closes-first)
  expect_lines "Dims_2=2x1x1" "Points_2=4" "Dims_3=???"
  [ "$(grep -c '^Dims_' "$work/pelorix.INI")" -eq 4 ] || fail "a game is stored twice"
  ;;
killed)
  expect_lines "Dims_2=???"
  ;;
hand-edit)
  expect_lines "; edited while running" "Points_0=7" "Dims_2=???"
  ;;
esac
echo "PASS: $scenario"
