# Shared by the end-to-end tests, which source it: running themselves under a
# virtual X server, finding the real program's windows there and answering
# its message boxes with xdotool. $work is the folder with the program and
# its settings file.

export QT_QPA_PLATFORM=xcb
# Qt's and X's own libraries keep caches until exit; the leak check belongs to the unit tests.
export ASAN_OPTIONS=detect_leaks=0

MainTitle="Pelorix by Tarvisk v.1.4"

# Each test runs itself a second time inside the X server, as
# "SCRIPT --inside-x WORK ARG...". Given the script's own arguments, this
# calls the named function with ARG... and ends the script when this is that
# run, and returns at once otherwise.
when_inside_x() { # function script-argument...
  if [ "${2:-}" = "--inside-x" ]; then
    work=$3
    "$1" "${@:4}"
    exit 0
  fi
}

# Makes $work, removed at exit, with a copy of the program in it.
make_work() { # program
  work=$(mktemp -d)
  trap 'rm -rf "$work"' EXIT
  cp "$1" "$work/pelorix"
}

# Runs this script again inside a new X server with a screen of the given
# size. The display number is random, so servers of other runs on the
# machine are not taken for this one's.
run_inside_x() { # WIDTHxHEIGHT argument...
  xvfb-run -a -n $((100 + RANDOM % 900)) -s "-screen 0 ${1}x24" "$0" --inside-x "$work" "${@:2}"
}

# A test with more to tell on failure defines its own before sourcing this.
declare -F fail >/dev/null || fail() {
  echo "FAIL: $*" >&2
  echo "--- settings file:" >&2
  cat "$work/pelorix.INI" >&2 || true
  exit 1
}

# The visible window with exactly this title; of one process when a pid is given.
find_window() { # title [pid]
  if [ -n "${2:-}" ]; then
    xdotool search --all --onlyvisible --pid "$2" --name "^$1\$" 2>/dev/null | head -n 1 || true
  else
    xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true
  fi
}

# Waits up to $WaitTenths tenths of a second, ten seconds unless set.
wait_for_window() { # title [pid]
  local id
  for _ in $(seq 1 "${WaitTenths:-100}"); do
    id=$(find_window "$@")
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# Answers the message box of the given caption with Enter, its default button.
answer_box() { # caption [pid]
  local box
  box=$(wait_for_window "$@") || fail "no message box \"$1\""
  xdotool windowfocus --sync "$box" key --clearmodifiers Return
  for _ in $(seq 1 50); do
    [ -z "$(find_window "$@")" ] && return 0
    sleep 0.1
  done
  fail "message box \"$1\" did not close"
}

# A stored 2 x 1 one-colour layout with a weaker earlier result, so a game
# beats both the best score and the best move, and a comment line to keep.
store_small_layout() {
  printf '; kept as it is\r\n[BoardSetup]\r\nWidth=2\r\nHeight=1\r\nColors=1\r\n[HighScore]\r\nDims_0=2x1x1\r\nPoints_0=3\r\nBestMove_0=1\r\nMoves_0=1\r\nBonus_0=1\r\nDims_1=???\r\n' \
    > "$work/pelorix.INI"
}

# Presses Start and plays the one move of a 2 x 1 one-colour board, whose
# dimensions the main window shows. Cells are 190 pixels wide in the opening
# window, so cell (1, 0) spans client pixels 290..479 across; the pointer has
# to enter a cell other than (0, 0) to mark a group.
play_two_by_one() { # main-window
  xdotool mousemove --sync --window "$1" 44 12 click 1
  sleep 0.3
  xdotool mousemove --sync --window "$1" 350 60
  sleep 0.2
  xdotool mousemove --sync --window "$1" 360 70 click 1
}

# Plays the one move of the stored 2 x 1 layout in the main window of the
# given process and answers the three boxes that follow.
play_stored_game() { # pid
  local main
  main=$(wait_for_window "$MainTitle" "$1") || fail "the main window did not open"
  xdotool windowfocus --sync "$main"
  play_two_by_one "$main"

  answer_box "Bonus" "$1"
  answer_box "Nowy rekord" "$1"
  answer_box "Najlepszy ruch" "$1"
}

# Asks the program to end the way the desktop does and checks it ended well.
close_program() { # pid
  local status=0
  kill -TERM "$1"
  wait "$1" || status=$?
  [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

# Fails unless the settings file holds each of these lines.
expect_lines() { # line...
  local ini line
  ini=$(tr -d '\r' < "$work/pelorix.INI")
  for line in "$@"; do
    grep -qxF "$line" <<<"$ini" || fail "missing line: $line"
  done
}
