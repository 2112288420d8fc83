#!/usr/bin/env bash
# Plays one whole game in the real program under a virtual X server and checks
# that closing it stores the board dimensions and the new record.
# Usage: play-small-game.sh PATH-TO-PELORIX
set -euo pipefail
# shellcheck source=../support/x-session.sh
source "$(dirname "$0")/../support/x-session.sh"

# Start, play the one move, answer the boxes, and ask the program to end the
# way the desktop does.
play() {
  "$work/pelorix" &
  local pid=$!
  play_stored_game "$pid"
  close_program "$pid"
}

make_work "$1"
store_small_layout

run_inside_x 1280x1024 play

expect_stored_game
echo "PASS: a whole game was played and stored"
