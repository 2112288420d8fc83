#!/usr/bin/env bash
# Plays one whole game in the Windows program under Wine, in a real window on a
# virtual X server with a window manager, closes it as the desktop does, and
# checks the record in the settings file beside the portable copy.
# Usage: windows-play-small-game.sh PORTABLE-FOLDER
set -euo pipefail
# shellcheck source=../support/x-session.sh
source "$(dirname "$0")/../support/x-session.sh"
# shellcheck source=../support/windows-game.sh
source "$(dirname "$0")/../support/windows-game.sh"

play() {
  play_stored_windows_game
  wmctrl -c "$MainTitle"
  wait_for_windows_game
  stop_windows_desktop
}

make_windows_work "$1"
store_small_layout

run_inside_x 1280x1024 play

expect_lines "; kept as it is" "Width=2" "Height=1" "Colors=1" "Dims_0=2x1x1" "Points_0=3" \
  "Dims_1=2x1x1" "Points_1=4" "BestMove_1=2" "Moves_1=1" "Bonus_1=2" "Dims_2=???"
echo "PASS: a whole game was played and stored by the Windows program"
