#!/usr/bin/env bash
# Checks the Debian package as a desktop sees it: exactly the installed files,
# a valid desktop entry and metainfo, icons of their stated sizes, no lintian
# error, and options answered by the unpacked program without any display.
# Usage: package-contents.sh PATH-TO-DEB
set -euo pipefail

deb=$1
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"

id=org.pelorix.Pelorix
expected="./usr/games/pelorix
./usr/games/pelorix-solver
./usr/share/applications/$id.desktop
./usr/share/doc/pelorix/changelog.gz
./usr/share/doc/pelorix/copyright
./usr/share/icons/hicolor/128x128/apps/$id.png
./usr/share/icons/hicolor/256x256/apps/$id.png
./usr/share/icons/hicolor/48x48/apps/$id.png
./usr/share/icons/hicolor/64x64/apps/$id.png
./usr/share/icons/hicolor/scalable/apps/$id.svg
./usr/share/lintian/overrides/pelorix
./usr/share/man/man6/pelorix-solver.6.gz
./usr/share/man/man6/pelorix.6.gz
./usr/share/metainfo/$id.metainfo.xml"
files=$(cd "$root" && find . -type f | LC_ALL=C sort)
[ "$files" = "$expected" ] || fail "the package holds other files than expected:
$(diff <(echo "$expected") <(echo "$files") || true)"

desktop=$root/usr/share/applications/$id.desktop
desktop-file-validate "$desktop" || fail "desktop entry does not validate"
appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml" || fail "metainfo does not validate"
entry() { sed -n "s/^$1=//p" "$desktop"; }
[ "$(entry Exec)" = /usr/games/pelorix ] || fail "Exec is not the installed program: $(entry Exec)"
[ "$(entry Icon)" = "$id" ] || fail "Icon is not $id"
[ "$(entry Categories)" = "Game;LogicGame;" ] || fail "Categories: $(entry Categories)"
for lang in pl de fr es it pt_BR nl cs sk hu uk ja zh_CN; do
  for key in GenericName Comment Keywords; do
    [ -n "$(entry "$key\\[$lang\\]")" ] || fail "no $key[$lang] in the desktop entry"
  done
done

for size in 48 64 128 256; do
  file "$root/usr/share/icons/hicolor/${size}x$size/apps/$id.png" | grep -q "PNG image data, $size x $size," ||
    fail "the $size px icon is not a $size x $size PNG"
done

dpkg-deb -f "$deb" Depends | grep -q 'libqt6widgets6' || fail "no dependency on the Qt libraries"
dpkg-deb -f "$deb" Recommends | grep -q 'fonts-noto-cjk' || fail "no recommended font for Japanese and Chinese"
lintian --fail-on error "$deb" || fail "lintian reports an error"

# No display is set, so a program that tried to open a window would fail otherwise.
version=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/games/pelorix" --version) ||
  fail "--version failed"
[ "$version" = "Pelorix 1.4" ] || fail "--version printed \"$version\""
status=0
message=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/games/pelorix" --seed many 2>&1 >/dev/null) ||
  status=$?
[ "$status" -eq 2 ] || fail "a bad --seed ended with status $status"
grep -q "'many'" <<<"$message" || fail "a bad --seed gave the message: $message"
# The English is built into the program: no file of the package holds it.
for lang in pl en; do
  usage=$(env -u DISPLAY -u WAYLAND_DISPLAY -u QT_QPA_PLATFORM "$root/usr/games/pelorix" --lang "$lang" --help | head -n 1)
  expected="Użycie: pelorix [opcje]"
  [ "$lang" = en ] && expected="Usage: pelorix [options]"
  [ "$usage" = "$expected" ] || fail "--lang $lang --help began with \"$usage\""
done
solved=$("$root/usr/games/pelorix-solver" 5x4x3 1 --nodes 2000) || fail "the installed pelorix-solver failed"
grep -q '^score [0-9]' <<<"$solved" || fail "pelorix-solver printed: $solved"
echo "PASS: the package holds the game, its desktop entry, icons and metainfo, and lintian finds no error"
