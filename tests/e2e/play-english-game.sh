#!/usr/bin/env bash
# Plays one whole game in the real program on an English desktop: the boxes
# speak English, and the record is stored as in any language.
# Usage: play-english-game.sh PATH-TO-PELORIX
set -euo pipefail
# shellcheck source=../support/x-session.sh
source "$(dirname "$0")/../support/x-session.sh"

play() {
  LANG=en_US.UTF-8 LANGUAGE= LC_ALL= LC_MESSAGES= "$work/pelorix" &
  local pid=$! main
  main=$(wait_for_window "$MainTitle" "$pid") || fail "the main window did not open"
  xdotool windowfocus --sync "$main"
  play_two_by_one "$main"
  answer_box "Bonus" "$pid"
  answer_box "New record" "$pid"
  answer_box "Best move" "$pid"
  close_program "$pid"
}

make_work "$1"
store_small_layout

run_inside_x 1280x1024 play

expect_lines "; kept as it is" "Width=2" "Height=1" "Colors=1" "Dims_0=2x1x1" "Points_0=3" \
  "Dims_1=2x1x1" "Points_1=4" "BestMove_1=2" "Moves_1=1" "Bonus_1=2" "Dims_2=???"
echo "PASS: a whole game was played in English and stored"
