# Shared by the end-to-end tests, which source it: a virtual X server of their
# own, finding the real program's windows there and answering its message
# boxes with xdotool. $work is the folder with the program and its settings
# file.

export QT_QPA_PLATFORM=xcb
# Qt's and X's own libraries keep caches until exit; the leak check belongs to the unit tests.
export ASAN_OPTIONS=detect_leaks=0

MainTitle="Pelorix by Tarvisk v.1.4"

# Every wait below is bounded, generously: a loaded machine with sanitized
# programs is slow, and a wait that ends only says that something never came.
XStartSeconds=30
WindowSeconds=60

# Stops this script's X server and removes $work, however the script ends.
end_session() {
  stop_x_server
  if [ -n "${work:-}" ]; then
    rm -rf "$work"
  fi
}
trap end_session EXIT

# Makes $work with a copy of the program in it.
make_work() { # program
  work=$(mktemp -d)
  cp "$1" "$work/pelorix"
}

# Starts a virtual X server with a screen of the given size and points
# DISPLAY and XAUTHORITY at it. The server picks a free display itself and
# writes its number once it accepts connections; it checks every socket of a
# display, the abstract one too, which other servers on the machine may hold
# whatever /tmp they see. Without -noreset the server resets whenever its last
# client leaves, and drops a client still setting up its connection then: a
# window tool that looked for a window just before the program connected
# would cost the program its display. A client of our own then proves the
# server answers before the program meets it; a server that refuses it is
# started again.
start_x_server() { # WIDTHxHEIGHT
  local cookie attempt probe
  x_dir=$(mktemp -d)
  cookie=$(od -An -N16 -tx1 /dev/urandom | tr -d ' \n')
  # The server takes every cookie of its file whatever display the entry
  # names; the clients look for their display's own, added below.
  : >"$x_dir/auth"
  xauth -q -f "$x_dir/auth" add :0 . "$cookie"
  export XAUTHORITY=$x_dir/auth
  for attempt in 1 2 3; do
    rm -f "$x_dir/display"
    mkfifo "$x_dir/display"
    Xvfb -displayfd 3 -noreset -nolisten tcp -auth "$x_dir/auth" -screen 0 "${1}x24" \
      3>"$x_dir/display" 2>>"$x_dir/server.log" &
    x_server=$!
    # Read ends with the number, or at once when the server ends without one.
    x_display=
    read -r -t "$XStartSeconds" x_display <"$x_dir/display" || true
    if [ -z "$x_display" ]; then
      fail_x_server "the X server did not come up: no display number within $XStartSeconds seconds"
    fi
    export DISPLAY=:$x_display
    xauth -q -f "$x_dir/auth" add "$DISPLAY" . "$cookie"
    if probe=$(xdpyinfo 2>&1 >/dev/null); then
      return 0
    fi
    echo "the X server on $DISPLAY refused its first client (start $attempt): $probe" >>"$x_dir/server.log"
    stop_x_server_process
  done
  fail_x_server "the X server refused its first client at every start"
}

fail_x_server() { # message
  echo "FAIL: $1" >&2
  echo "--- X server:" >&2
  cat "$x_dir/server.log" >&2 || true
  exit 1
}

stop_x_server_process() {
  if [ -n "${x_server:-}" ]; then
    kill "$x_server" 2>/dev/null || true
    wait "$x_server" 2>/dev/null || true
    x_server=
  fi
}

stop_x_server() {
  stop_x_server_process
  if [ -n "${x_dir:-}" ]; then
    rm -rf "$x_dir"
    x_dir=
  fi
}

# Runs the command under a new virtual X server with a screen of the given
# size. Should the command fail, the script ends and its exit stops the server.
run_inside_x() { # WIDTHxHEIGHT command...
  start_x_server "$1"
  "${@:2}"
  stop_x_server
}

# Runs the command until it succeeds, for the given number of seconds at most
# (and at least, when it never does).
wait_until() { # seconds command...
  local deadline=$((SECONDS + $1))
  until "${@:2}"; do
    [ "$SECONDS" -le "$deadline" ] || return 1
    sleep 0.1
  done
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

# Waits up to $WaitSeconds seconds, $WindowSeconds unless set.
wait_for_window() { # title [pid]
  local id deadline=$((SECONDS + ${WaitSeconds:-$WindowSeconds}))
  while :; do
    id=$(find_window "$@")
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    [ "$SECONDS" -le "$deadline" ] || return 1
    sleep 0.1
  done
}

window_gone() { # title [pid]
  [ -z "$(find_window "$@")" ]
}

# Answers the message box of the given caption with Enter, its default button.
answer_box() { # caption [pid]
  local box
  box=$(wait_for_window "$@") || fail "no message box \"$1\""
  xdotool windowfocus --sync "$box" key --clearmodifiers Return
  wait_until "$WindowSeconds" window_gone "$@" || fail "message box \"$1\" did not close"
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
# to enter a cell other than (0, 0) to mark a group. The program takes the
# events in the order the server had them, so each step may follow at once.
play_two_by_one() { # main-window
  xdotool mousemove --sync --window "$1" 44 12 click 1
  xdotool mousemove --sync --window "$1" 350 60
  xdotool mousemove --sync --window "$1" 360 70 click 1
}

# Plays the one move of the stored 2 x 1 layout in the main window of the
# given process and answers the three boxes that follow.
play_stored_game() { # pid [BONUS-CAPTION RECORD-CAPTION BEST-MOVE-CAPTION]
  local main
  main=$(wait_for_window "$MainTitle" "$1") || fail "the main window did not open"
  xdotool windowfocus --sync "$main"
  play_two_by_one "$main"

  answer_box "${2:-Bonus}" "$1"
  answer_box "${3:-Nowy rekord}" "$1"
  answer_box "${4:-Najlepszy ruch}" "$1"
}

# The stored layout with the game play_stored_game plays added to it.
expect_stored_game() {
  expect_lines "; kept as it is" "Width=2" "Height=1" "Colors=1" "Dims_0=2x1x1" "Points_0=3" \
    "Dims_1=2x1x1" "Points_1=4" "BestMove_1=2" "Moves_1=1" "Bonus_1=2" "Dims_2=???"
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
