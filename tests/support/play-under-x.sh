# shellcheck shell=bash
# Shell functions that drive the real program under a virtual X server with
# xdotool; sourced by the end-to-end tests, which define fail MESSAGE.

wait_for_window() { # title [tenths-of-a-second]
  local id
  for _ in $(seq 1 "${2:-100}"); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1 || true)
    if [ -n "$id" ]; then
      echo "$id"
      return 0
    fi
    sleep 0.1
  done
  return 1
}

# Answers the message box of the given caption with Enter, its default button.
answer_box() { # caption
  local box
  box=$(wait_for_window "$1") || fail "no message box \"$1\""
  xdotool windowfocus --sync "$box" key --clearmodifiers Return
  for _ in $(seq 1 50); do
    xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "message box \"$1\" did not close"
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
