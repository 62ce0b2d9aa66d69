#!/usr/bin/env bash
# Instructions of a season install and of a switch to the installed league, beside one
# plain unpacking of the same package, all in one run of bb_install_count (the
# largest shipped season package), which machine load does not move.
#
#   bench/install_count.sh [build-dir]
#
# Build a Release tree first, with the season packages:
#   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBB_TESTS=OFF -DBB_GUI=OFF
#   cmake --build build-release --target bb_install_count season_packages
# Needs valgrind.
set -euo pipefail
build=${1:-build-release}
exe="$build/bench/bb_install_count"
if [[ ! -x "$exe" ]]; then
  echo "no $exe: build the bb_install_count target first" >&2
  exit 2
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$out/run.out" --collect-atstart=no \
  --toggle-collect='bench::PlainExtraction*' --toggle-collect='bench::InstallPackage*' \
  --toggle-collect='bench::SwitchTo*' "$exe" "$build/program" >"$out/run.txt" 2>"$out/run.log"
cat "$out/run.txt"
# Each function's own count, inclusive of what it calls.
annotated=$(callgrind_annotate --inclusive=yes "$out/run.out" 2>/dev/null)
count() { echo "$annotated" | grep -E "bench::$1[ (]" | head -n 1 | awk '{gsub(",", "", $1); print $1}'; }
extract=$(count PlainExtraction)
install=$(count InstallPackage)
switch=$(count SwitchTo)
printf 'plain extraction %14s instructions\n' "$extract"
printf 'install          %14s instructions  %.2f x the plain extraction\n' "$install" "$(echo "$install / $extract" | bc -l)"
printf 'switch           %14s instructions  %.2f x the plain extraction\n' "$switch" "$(echo "$switch / $extract" | bc -l)"
