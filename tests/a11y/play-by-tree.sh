#!/usr/bin/env bash
# Plays one whole game of a stored 5 x 4 x 3 layout through the accessibility
# tree alone, with the screen reader's switch on as a screen reader sets it.
# Usage: play-by-tree.sh PATH-TO-PELORIX
set -euo pipefail
# shellcheck source=../support/a11y-session.sh
source "$(dirname "$0")/../support/a11y-session.sh"

make_work "$1"
printf '[BoardSetup]\r\nWidth=5\r\nHeight=4\r\nColors=3\r\n' > "$work/pelorix.INI"

start_a11y_session 1280x1024
set_screen_reader_enabled
"$Python" "$(dirname "$0")/play-by-tree.py" "$work/pelorix" "$work/pelorix.INI" 7
