#!/usr/bin/env bash
# Runs the unpacked Debian package as an ordinary player (uid 65534, an empty
# home of its own) under a virtual X server with a window manager: a game
# played to its end and closed with Alt+F4 leaves its record in the player's
# ~/.config/pelorix/pelorix.INI, the next start reads it back, another
# player's file beside the program is not taken over, the player's own file
# there moves to ~/.config, and a copy in a writable folder keeps its results
# beside itself.
# Usage: installed-copy.sh PATH-TO-DEB
set -euo pipefail

Player=65534

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Runs as the player, with an X server of the player's own.
if [ "${1:-}" = "--as-player" ]; then
  tmp=$2
  # shellcheck source=../support/x-session.sh
  source "$tmp/x-session.sh"
  start_x_server 1280x1024

  # The window manager has taken the screen once it names its check window.
  wm_ready() {
    local check
    kill -0 "$wm" 2>/dev/null || fail "the window manager ended as it started"
    check=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null || true)
    [[ $check == *"window id"* ]]
  }
  HOME=$tmp/home-wm openbox --sm-disable &
  wm=$!
  wait_until "$WindowSeconds" wm_ready || fail "the window manager did not start"

  start() { # program home [option...]
    local program=$1 home=$2
    shift 2
    HOME=$home "$program" "$@" &
    pid=$!
    main=$(wait_for_window "$MainTitle") || fail "the main window of $program did not open"
    xdotool windowactivate --sync "$main"
  }
  type_into() { # x y text
    xdotool mousemove --sync --window "$main" "$1" "$2" click 1 key End BackSpace BackSpace BackSpace type "$3"
  }
  program_ended() {
    ! kill -0 "$pid" 2>/dev/null
  }
  close_normally() {
    xdotool windowactivate --sync "$main" key alt+F4
    if ! wait_until "$WindowSeconds" program_ended; then
      kill "$pid"
      fail "the program did not end after Alt+F4; open windows: $(xdotool search --onlyvisible --name . getwindowname %@ 2>/dev/null | tr '\n' '|')"
    fi
    local status=0
    wait "$pid" || status=$?
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
  }
  two_by_one_from_boxes() {
    type_into 76 90 2
    type_into 76 114 1
    type_into 76 138 1
    play_two_by_one "$main"
  }

  # The installed copy, first start: nothing is stored yet.
  start "$tmp/root/usr/games/pelorix" "$tmp/home"
  # Outputs are read whole: grep -q would end a pipe early, and pipefail
  # would count the writer's broken pipe.
  classed=$(xdotool search --onlyvisible --class "^$(cat "$tmp/wm-class")\$" || true)
  grep -qx "$main" <<<"$classed" || fail "the window's class is not the desktop entry's StartupWMClass"
  icon=$(xprop -id "$main" _NET_WM_ICON)
  grep -q 'Icon (128 x 128)' <<<"$icon" || fail "the window does not carry the game's icon"
  two_by_one_from_boxes
  answer_box "Bonus"
  answer_box "Nowy rekord"
  answer_box "Najlepszy ruch"
  close_normally

  # Second start: the stored dimensions and record are read back, so the
  # same result is no new record.
  start "$tmp/root/usr/games/pelorix" "$tmp/home"
  play_two_by_one "$main"
  answer_box "Bonus"
  # A box that came later still holds the window open, and closing it fails.
  ! WaitSeconds=2 wait_for_window "Nowy rekord" >/dev/null || fail "the stored record was not read back"
  close_normally

  # A copy in the player's own writable folder.
  start "$tmp/own/pelorix" "$tmp/home-own"
  two_by_one_from_boxes
  answer_box "Bonus"
  answer_box "Nowy rekord"
  answer_box "Najlepszy ruch"
  close_normally

  # A closed folder holding the player's own results beside the program.
  start "$tmp/closed/pelorix" "$tmp/home-moved"
  close_normally

  # A file named on the command line wins over both places.
  start "$tmp/root/usr/games/pelorix" "$tmp/home-named" --settings "$tmp/named/results.INI"
  close_normally

  kill "$wm"
  exit 0
fi

if [ "$(id -u)" -ne 0 ]; then
  echo "SKIPPED: running the package as uid $Player needs root; run scripts/test as root for this test"
  exit 77
fi

deb=$1
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
chmod 755 "$tmp"
here=$(cd "$(dirname "$0")" && pwd)
# Copied where the player can read them, whatever the permissions of the sources.
cp "$0" "$tmp/installed-copy.sh"
cp "$here/../support/x-session.sh" "$tmp/x-session.sh"

dpkg-deb -x "$deb" "$tmp/root"
sed -n 's/^StartupWMClass=//p' "$tmp/root/usr/share/applications/org.pelorix.Pelorix.desktop" > "$tmp/wm-class"
[ -s "$tmp/wm-class" ] || fail "the desktop entry names no StartupWMClass"
crlf() { printf '%s\r\n' "$@"; }
# Another player's results beside the installed program: readable, not ours.
crlf "[BoardSetup]" "Width=9" "Height=9" "Colors=5" "[HighScore]" "Dims_0=9x9x5" "Points_0=500" \
  "BestMove_0=90" "Moves_0=20" "Bonus_0=3" "Dims_1=???" > "$tmp/root/usr/games/pelorix.INI"
chmod 644 "$tmp/root/usr/games/pelorix.INI"

mkdir "$tmp/own" "$tmp/closed" "$tmp/home" "$tmp/home-own" "$tmp/home-moved" "$tmp/home-wm" "$tmp/named" "$tmp/home-named"
cp "$tmp/root/usr/games/pelorix" "$tmp/own/pelorix"
cp "$tmp/root/usr/games/pelorix" "$tmp/closed/pelorix"
crlf "[HighScore]" "Dims_0=5x5x5" "Points_0=77" "BestMove_0=12" "Moves_0=9" "Bonus_0=1" "Dims_1=???" \
  > "$tmp/closed/pelorix.INI"
chown "$Player:$Player" "$tmp/own" "$tmp/own/pelorix" "$tmp/closed/pelorix.INI" \
  "$tmp/home" "$tmp/home-own" "$tmp/home-moved" "$tmp/home-wm" "$tmp/named" "$tmp/home-named"
chmod 444 "$tmp/closed/pelorix.INI"
closed_before=$(cat "$tmp/closed/pelorix.INI")

setpriv --reuid="$Player" --regid="$Player" --clear-groups \
  env -i PATH=/usr/bin:/bin TMPDIR=/tmp bash "$tmp/installed-copy.sh" --as-player "$tmp"

lines() { tr -d '\r' < "$1"; }
expect_lines() { # file line...
  local file=$1 text
  shift
  [ -f "$file" ] || fail "no file $file"
  text=$(lines "$file")
  for line in "$@"; do
    grep -qxF "$line" <<<"$text" || fail "$file lacks the line $line:
$text"
  done
}

own=$tmp/home/.config/pelorix/pelorix.INI
expect_lines "$own" "Width=2" "Height=1" "Colors=1" "Dims_0=2x1x1" "Points_0=4" "BestMove_0=2" "Moves_0=1" \
  "Bonus_0=2" "Dims_1=2x1x1" "Points_1=4" "Dims_2=???"
! grep -q "9x9x5" "$own" || fail "another player's results were taken over"
[ "$(stat -c '%u %a' "$tmp/home/.config" "$tmp/home/.config/pelorix")" = "$Player 700
$Player 700" ] || fail "the player's folders are not the player's alone"
[ "$(lines "$tmp/root/usr/games/pelorix.INI" | sed -n 's/^Dims_0=//p')" = "9x9x5" ] ||
  fail "the file beside the installed program changed"

expect_lines "$tmp/own/pelorix.INI" "Width=2" "Dims_0=2x1x1" "Points_0=4" "Dims_1=???"
[ ! -e "$tmp/home-own/.config" ] || fail "a copy in a writable folder wrote to the player's home"

expect_lines "$tmp/home-moved/.config/pelorix/pelorix.INI" "Dims_0=5x5x5" "Points_0=77" "Dims_1=???"
[ "$(cat "$tmp/closed/pelorix.INI")" = "$closed_before" ] || fail "the file results moved from was changed"

expect_lines "$tmp/named/results.INI" "Width=15" "Dims_0=???"
[ ! -e "$tmp/home-named/.config" ] || fail "the file named by --settings was not the one used"

echo "PASS: the installed copy kept the player's results in ~/.config, a writable copy beside itself"
