#!/usr/bin/env bash
# Ends the Windows session while the Windows program runs under Wine, after a
# game and an option changed since: the option, which only the program's end
# saves, and the game must both be in the file.
# Usage: windows-end-session.sh PORTABLE-FOLDER
set -euo pipefail
# shellcheck source=../support/x-session.sh
source "$(dirname "$0")/../support/x-session.sh"
# shellcheck source=../support/windows-game.sh
source "$(dirname "$0")/../support/windows-game.sh"

play() {
  play_stored_windows_game
  # Keyboard play on: saved when the program ends, not at the end of a game.
  xdotool windowfocus --sync "$(wait_for_window "$MainTitle")" key --clearmodifiers ctrl+g
  "$WINE" wineboot --end-session >/dev/null 2>&1
  # As on Windows, the session's end ends the program once it has answered;
  # how it ends is not the program's to say.
  wait "$game" || true
  stop_windows_desktop
}

make_windows_work "$1"
store_small_layout

run_inside_x 1280x1024 play

expect_lines "Dims_1=2x1x1" "Points_1=4" "[Options]" "Keyboard=1"
echo "PASS: the end of the Windows session saved the game and the option"
