# Shared by the end-to-end tests of the Windows program, which source it after
# x-session.sh: the program runs under Wine in a prefix of the test's own,
# made inside the test's X server so that Wine's desktop is on that display.

# shellcheck source=wine-session.sh
source "$(dirname "${BASH_SOURCE[0]}")/wine-session.sh"
find_wine

# Makes $work with a copy of the portable folder in it.
make_windows_work() { # portable-folder
  work=$(mktemp -d)
  cp -r "$1/." "$work/"
}

# Starts a window manager, which the close requests go through, and Wine's
# desktop in a new prefix; stop_windows_desktop ends both, and so does the
# test's end, however it comes.
start_windows_desktop() {
  openbox >/dev/null 2>&1 &
  manager=$!
  # Named before the trap is set, so that a test ending early stops the
  # server of its own prefix and never that of a prefix it inherited.
  export WINEPREFIX=$work/wine-prefix
  trap 'stop_windows_desktop; end_session' EXIT
  wait_until "$XStartSeconds" wmctrl -m >/dev/null 2>&1 || fail "the window manager did not start"
  start_wine "$work/wine-prefix"
}

stop_windows_desktop() {
  stop_wine
  if [ -n "${manager:-}" ]; then
    kill "$manager" 2>/dev/null || true
    wait "$manager" 2>/dev/null || true
    manager=
  fi
}

# Starts the Windows program in the background; its pid is $game.
start_windows_game() { # exe argument...
  "$WINE" "$@" >"$work/game.log" 2>&1 &
  game=$!
}

# The opening the games of the portable copy share: Wine's desktop, the
# program in Polish, and the one move of the stored 2 x 1 layout with the
# three boxes that follow answered.
play_stored_windows_game() {
  start_windows_desktop
  start_windows_game "$work/pelorix.exe" --lang pl
  play_stored_game ""
}

# Waits for the program to end and checks it ended well.
wait_for_windows_game() {
  local status=0
  wait "$game" || status=$?
  [ "$status" -eq 0 ] || { cat "$work/game.log" >&2; fail "the program ended with status $status"; }
}
