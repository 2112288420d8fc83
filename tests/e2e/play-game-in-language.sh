#!/usr/bin/env bash
# Plays one whole game in the real program on a desktop of another language:
# the boxes carry that language's captions, as its translation words them,
# and the record is stored as in any language.
# Usage: play-game-in-language.sh PATH-TO-PELORIX LOCALE TS-FILE
set -euo pipefail
# shellcheck source=../support/x-session.sh
source "$(dirname "$0")/../support/x-session.sh"

locale=$2
ts=$3

# xdotool matches a title through WM_NAME, which Qt writes in Latin-1 and so
# garbles every other script; getwindowname reads the UTF-8 title.
find_window() { # title pid
  local id
  for id in $(xdotool search --all --onlyvisible --pid "$2" --name . 2>/dev/null); do
    if [ "$(xdotool getwindowname "$id" 2>/dev/null)" = "$1" ]; then
      echo "$id"
      return 0
    fi
  done
}

# The translation of a caption the game-end report shows.
caption() { # polish
  python3 - "$ts" "$1" <<'PY'
import sys
import xml.etree.ElementTree as ElementTree

for message in ElementTree.parse(sys.argv[1]).getroot().iter("message"):
    if message.findtext("source") == sys.argv[2]:
        print(message.findtext("translation"))
        break
else:
    sys.exit("no translation of " + sys.argv[2])
PY
}
bonus=$(caption "Bonus")
record=$(caption "Nowy rekord")
best=$(caption "Najlepszy ruch")
[ "$record" != "Nowy rekord" ] && [ "$best" != "Najlepszy ruch" ] ||
  fail "$ts leaves the captions in Polish"

play() {
  LANG=$locale LANGUAGE= LC_ALL= LC_MESSAGES= "$work/pelorix" &
  local pid=$!
  play_stored_game "$pid" "$bonus" "$record" "$best"
  close_program "$pid"
}

make_work "$1"
store_small_layout

run_inside_x 1280x1024 play

expect_stored_game
echo "PASS: a whole game was played in $locale and stored"
