#!/usr/bin/env bash
# Prints the tests of a ctest log that took a second or more, longest first, as
# tests/test_costs.txt lists them:
#
#   tests/test_batches/list_costs.sh build-test/Testing/Temporary/LastTest.log
set -euo pipefail
grep -oE '^\[       OK \] [A-Za-z0-9_/.]+ \([0-9]+ ms\)' "$1" |
  awk '{ ms = $5; gsub(/[()]/, "", ms); if (ms + 0 >= 1000) printf "%.1f %s\n", ms / 1000, $4 }' |
  sort -k1,1rn -k2,2
