#!/usr/bin/env bash
# Plays one whole game in the real program under a virtual X server with the
# keyboard alone, keyboard play having been turned on in an earlier run: the
# game is started with Start, the board reached with Tab, the symbols turned
# on from the menu key and the group removed with Space. Closing it must store
# both options and the new record.
# Usage: play-keyboard-game.sh PATH-TO-PELORIX
set -euo pipefail

# shellcheck source=../support/x-session.sh
source "$(dirname "$0")/../support/x-session.sh"

visible_windows() {
  xdotool search --onlyvisible --name '' 2>/dev/null | wc -l
}

keys() { # key...
  local key
  for key in "$@"; do
    xdotool key --clearmodifiers "$key"
  done
}

more_windows_than() { # count
  [ "$(visible_windows)" -gt "$1" ]
}

play() {
  "$work/pelorix" &
  local pid=$! main
  main=$(wait_for_window "$MainTitle" "$pid") || fail "the main window did not open"
  xdotool windowfocus --sync "$main"
  # The pointer stays out of the window, so nothing but the keys reaches the board.
  xdotool mousemove --sync 1200 1000

  # The focus starts in the width box; Tab moves it to Start, which deals the
  # stored 2 x 1 one-colour board. Eight more Tabs reach the board.
  keys Tab space Tab Tab Tab Tab Tab Tab Tab Tab
  # The menu key on the board opens its menu: Cofnij, Statystyki, Rekordy,
  # then the two options after a separator. The arrows must wait for it to
  # show, or they would move the board's cursor instead.
  local before
  before=$(visible_windows)
  keys Menu
  wait_until "$WindowSeconds" more_windows_than "$before" || fail "the menu key opened no menu"
  keys Down Down Down Down Return
  # Space removes the whole row.
  keys space

  answer_box "Bonus"
  answer_box "Nowy rekord"
  answer_box "Najlepszy ruch"

  close_program "$pid"
}

make_work "$1"
printf '[BoardSetup]\r\nWidth=2\r\nHeight=1\r\nColors=1\r\n[HighScore]\r\nDims_0=2x1x1\r\nPoints_0=3\r\nBestMove_0=1\r\nMoves_0=1\r\nBonus_0=1\r\nDims_1=???\r\n[Options]\r\nKeyboard=1\r\n' \
  > "$work/pelorix.INI"

run_inside_x 1280x1024 play

expect_lines "Dims_1=2x1x1" "Points_1=4" "BestMove_1=2" "Moves_1=1" "Bonus_1=2" "Dims_2=???" \
  "[Options]" "Keyboard=1" "Symbols=1"
echo "PASS: a whole game was played with the keyboard alone and stored"
