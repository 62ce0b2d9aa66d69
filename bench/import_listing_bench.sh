#!/usr/bin/env bash
# Instructions of the player import's first listing of a 35,000-record source folder
# (read whole, every candidate worked out once) beside a listing again after a filter
# change in the same run, which machine load does not move.
#
#   bench/import_listing_bench.sh [build-dir]
#
# Build a Release tree first:
#   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBB_TESTS=OFF -DBB_GUI=OFF
#   cmake --build build-release --target import_listing_bench
# Needs valgrind.
set -euo pipefail
build=${1:-build-release}
exe="$build/bench/import_listing_bench"
if [[ ! -x "$exe" ]]; then
  echo "no $exe: build the import_listing_bench target first" >&2
  exit 2
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$out/run.out" --collect-atstart=no \
  --toggle-collect='bench::FirstListing*' --toggle-collect='bench::ListingAgain*' \
  "$exe" >"$out/run.txt" 2>"$out/run.log" || { cat "$out/run.txt" "$out/run.log"; exit 1; }
cat "$out/run.txt"
annotated=$(callgrind_annotate --inclusive=yes --threshold=100 "$out/run.out" 2>/dev/null)
count() { echo "$annotated" | grep -E "bench::$1[ ([]" | head -n 1 | awk '{gsub(",", "", $1); print $1}'; }
first=$(count FirstListing)
again=$(count ListingAgain)
printf 'first listing (source read whole)   %14s instructions\n' "$first"
printf 'listing again after a filter change %14s instructions  %.5f x the first\n' "$again" "$(echo "$again / $first" | bc -l)"
