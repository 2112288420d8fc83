#!/usr/bin/env bash
# Proves the translation checker on a translation broken on purpose: it must
# fail and name exactly the faults listed beside it, none of the entries
# that are right.
# Usage: check-translations-catches.sh CHECKER FIXTURE-FOLDER
set -euo pipefail
checker=$1
fixture=$2
status=0
found=$(cd "$fixture" && "$checker" pelorix_de.ts) || status=$?
[ "$status" -eq 1 ] || { echo "FAIL: the checker ended with status $status on a broken translation"; exit 1; }
diff -u "$fixture/expected-faults.txt" <(echo "$found") ||
  { echo "FAIL: the checker did not report the faults expected (above)"; exit 1; }
echo "PASS: the checker caught every fault of the broken translation, and only those"
