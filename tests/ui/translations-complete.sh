#!/usr/bin/env bash
# Fails when lupdate finds a text of the sources that the translation lacks,
# one the translation holds that the sources no longer have, or an entry left
# unfinished. The cure is the update_translations target and a translator.
# Usage: translations-complete.sh TS-FILE LUPDATE-COMMAND...
set -euo pipefail
ts=$1
shift
copy=$(mktemp --suffix=.ts)
trap 'rm -f "$copy"' EXIT
cp "$ts" "$copy"
"$@" -ts "$copy"
diff -u "$ts" "$copy" || { echo "FAIL: the sources and $ts differ (above)"; exit 1; }
if grep -n 'type="\(unfinished\|vanished\|obsolete\)"' "$ts"; then
  echo "FAIL: entries of $ts are not finished (above)"
  exit 1
fi
echo "PASS: every text of the sources is translated, and only those"
