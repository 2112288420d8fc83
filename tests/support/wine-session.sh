# Shared by the scripts and tests that run Windows programs under Wine: which
# Wine to run, and a prefix with one wineserver for the whole run, waited for
# and stopped at the end.

# Quiet, as the tests compare what programs print, but for Wine's errors in
# laying out a process's memory: those end a program before it starts.
export WINEDEBUG=-all,err+virtual
# No Mono or Gecko: nothing here needs them, and their installers would ask.
export WINEDLLOVERRIDES="mscoree,mshtml="

# Sets WINE and WINESERVER, Debian's 64-bit Wine first.
find_wine() {
  local candidate
  WINE=""
  for candidate in /usr/lib/wine/wine64 "$(command -v wine64 || true)" "$(command -v wine || true)"; do
    if [ -n "$candidate" ] && [ -x "$candidate" ]; then
      WINE=$candidate
      break
    fi
  done
  [ -n "$WINE" ] || { echo "no wine64 found" >&2; return 1; }
  # Without its preloader Wine claims the addresses Windows programs need
  # only after the C library's heap has been placed at random, and about one
  # start in thousands finds that heap in the way: the program ends at once
  # with status 1.
  [ -x "$(realpath "$WINE")-preloader" ] || { echo "no preloader beside $WINE: install wine64-preloader" >&2; return 1; }
  WINESERVER="$(dirname "$WINE")/wineserver64"
  [ -x "$WINESERVER" ] || WINESERVER="$(dirname "$WINE")/wineserver"
  [ -x "$WINESERVER" ] || WINESERVER="$(command -v wineserver)"
  export WINE WINESERVER
}

# Makes the prefix ready with a server of its own. One left over from an
# earlier run would refuse to start, so it goes first. The server outlives
# each program (started per program, it would cost seconds each) and ends by
# itself a minute after the last one should the caller be killed before
# stop_wine.
start_wine() { # prefix
  export WINEPREFIX=$1
  mkdir -p "$WINEPREFIX"
  "$WINESERVER" -k 2>/dev/null || true
  "$WINESERVER" -w 2>/dev/null || true
  "$WINESERVER" -p60
  # The prefix's services start now, writing to a file: started by a later
  # program instead, they would hold its output pipe open and hang the reader.
  "$WINE" wineboot --init >"$WINEPREFIX/wineboot.log" 2>&1 ||
    { tail -n 20 "$WINEPREFIX/wineboot.log" >&2; return 1; }
}

# Keeps one Windows program waiting for the whole run. Wine's desktop
# closes a second after the prefix's last program ends and starts again with
# the next: under load, every few tests, and a window test once lost its
# timers in such a run. With a program always alive the desktop starts once
# and stays. The program's output goes to a file, since the desktop it
# starts takes over that output and would hold a pipe open. It waits on a
# pipe whose writing end only this shell and its children hold, so it ends
# with them, however they end; stop_wine ends it before then.
hold_wine_desktop() {
  local fifo=$WINEPREFIX/holder-input
  rm -f "$fifo"
  mkfifo "$fifo"
  "$WINE" cmd.exe /c pause <"$fifo" >"$WINEPREFIX/holder.log" 2>&1 &
  # shellcheck disable=SC2034 # held open, never written
  exec {wine_holder}>"$fifo"
  rm -f "$fifo"
}

# Ends every program of the prefix and waits for its server to be gone.
stop_wine() {
  "$WINESERVER" -k 2>/dev/null || true
  "$WINESERVER" -w 2>/dev/null || true
}

# The Windows name of a Unix path, as Wine's Z: drive shows it.
windows_path() { # path
  local path
  path=$(realpath -m "$1")
  echo "Z:${path//\//\\}"
}
