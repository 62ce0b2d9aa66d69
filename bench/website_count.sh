#!/usr/bin/env bash
# Instructions of building the whole league web site once (every page chosen, "All
# Games") beside one plain read of the box-score files of its played games, in one run
# of bb_website_count, which machine load does not move.
#
#   bench/website_count.sh [build-dir] DIR
#
# DIR is the league folder a season left: season_bench keep DIR (any number of games).
# Needs valgrind.
set -euo pipefail
build=${1:-build-release}
league=${2:?the league folder of season_bench keep DIR}
exe="$build/bench/bb_website_count"
if [[ ! -x "$exe" ]]; then
  echo "no $exe: build the bb_website_count target first" >&2
  exit 2
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$out/run.out" --collect-atstart=no \
  --toggle-collect='bench::ReadBoxFiles*' --toggle-collect='bench::BuildSite*' \
  "$exe" "$league" >"$out/run.txt" 2>"$out/run.log"
cat "$out/run.txt"
annotated=$(callgrind_annotate --inclusive=yes --threshold=100 "$out/run.out" 2>/dev/null)
count() { echo "$annotated" | grep -E "bench::$1[ ([]" | head -n 1 | awk '{gsub(",", "", $1); print $1}'; }
read=$(count ReadBoxFiles)
site=$(count BuildSite)
printf 'box files read once           %14s instructions\n' "$read"
printf 'the whole site, "All Games"   %14s instructions  %.3f x the read\n' "$site" "$(echo "$site / $read" | bc -l)"
