#!/usr/bin/env bash
# Plays one whole game of a stored 5 x 4 x 3 layout through the accessibility
# tree alone, with the screen reader's switch on as a screen reader sets it.
# Usage: play-by-tree.sh PATH-TO-PELORIX
set -euo pipefail
# shellcheck source=../support/a11y-session.sh
source "$(dirname "$0")/../support/a11y-session.sh"

start_reader_session "$1"
"$Python" "$(dirname "$0")/play-by-tree.py" "$work/pelorix" "$work/pelorix.INI" 7
