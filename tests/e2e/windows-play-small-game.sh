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

expect_stored_game
echo "PASS: a whole game was played and stored by the Windows program"
