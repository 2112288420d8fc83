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

expect_lines "; kept as it is" "Width=2" "Height=1" "Colors=1" "Dims_0=2x1x1" "Points_0=3" \
  "Dims_1=2x1x1" "Points_1=4" "BestMove_1=2" "Moves_1=1" "Bonus_1=2" "Dims_2=???"
echo "PASS: a whole game was played and stored"
