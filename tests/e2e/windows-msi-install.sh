#!/usr/bin/env bash
# Installs the MSI in a new Wine prefix, plays a game in English in the installed copy,
# removes it again, and checks that the record stays in the user's own
# %APPDATA%\Pelorix\pelorix.INI while the program's files go.
# Usage: windows-msi-install.sh PATH-TO-MSI
set -euo pipefail
# shellcheck source=../support/x-session.sh
source "$(dirname "$0")/../support/x-session.sh"
# shellcheck source=../support/windows-game.sh
source "$(dirname "$0")/../support/windows-game.sh"

shortcuts() {
  find "$WINEPREFIX/drive_c" -path '*Start Menu/Programs/Pelorix.lnk' 2>/dev/null
}

install_play_remove() { # msi
  start_windows_desktop
  local folder="$WINEPREFIX/drive_c/Program Files/Pelorix"
  local entry='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall'
  local appdata
  appdata=$("$WINE" cmd /c echo %APPDATA% 2>/dev/null | tr -d '\r')
  own=$("$WINE" winepath -u "$appdata\\Pelorix\\pelorix.INI" 2>/dev/null)

  "$WINE" msiexec /i "$(windows_path "$1")" /qn || fail "msiexec /i failed"
  [ -f "$folder/pelorix.exe" ] || fail "nothing installed in Program Files\\Pelorix"
  # Windows puts a per-machine install's shortcut among every user's
  # programs; Wine among the installing user's.
  [ -n "$(shortcuts)" ] || fail "no Start-menu shortcut"
  local arp
  arp=$("$WINE" reg query "$entry" /s 2>/dev/null | tr -d '\r')
  for value in "DisplayName +REG_SZ +Pelorix\$" "DisplayVersion +REG_SZ +1\.4\$" "Publisher +REG_SZ +Tarvisk\$"; do
    grep -Eq "$value" <<<"$arp" || fail "the installed-apps entry lacks $value"
  done

  # The user's file holds the 2 x 1 layout before the first start.
  mkdir -p "$(dirname "$own")"
  store_small_layout
  mv "$work/pelorix.INI" "$own"
  # In English, so the installed program shows it carries its translation.
  start_windows_game "$folder/pelorix.exe" --lang en
  local main
  main=$(wait_for_window "$MainTitle") || fail "the main window did not open"
  xdotool windowfocus --sync "$main"
  play_two_by_one "$main"
  answer_box "Bonus"
  answer_box "New record"
  answer_box "Best move"
  wmctrl -c "$MainTitle"
  wait_for_windows_game
  [ ! -e "$folder/pelorix.INI" ] || fail "the installed copy wrote beside itself"

  "$WINE" msiexec /x "$(windows_path "$1")" /qn || fail "msiexec /x failed"
  [ ! -e "$folder/pelorix.exe" ] || fail "the program is still installed"
  [ -z "$(shortcuts)" ] || fail "the Start-menu shortcut is still there"
  cp "$own" "$work/pelorix.INI"
  stop_windows_desktop
}

[ $# -eq 1 ] && [ -f "$1" ] || { echo "usage: $0 PATH-TO-MSI" >&2; exit 2; }
msi=$(realpath "$1")
work=$(mktemp -d)

run_inside_x 1280x1024 install_play_remove "$msi"

expect_lines "; kept as it is" "Dims_1=2x1x1" "Points_1=4" "BestMove_1=2" "Moves_1=1" "Bonus_1=2" "Dims_2=???"
echo "PASS: the MSI installed a game that kept its record in AppData, and was removed leaving it"
