#!/usr/bin/env bash
# Instructions per game of the game import beside the local commit of the same games,
# of the export and of a synchronisation of the whole league, all in one run of
# bb_exchange_count, which machine load does not move.
#
#   bench/exchange_count.sh [build-dir] DIR [GAMES]
#
# DIR is the league folder a season left with games still to play: season_bench 300 keep DIR.
# Build a Release tree first:
#   cmake -S . -B build-release -G Ninja -DCMAKE_BUILD_TYPE=Release -DBB_TESTS=OFF -DBB_GUI=OFF
#   cmake --build build-release --target bb_exchange_count season_bench era_table parks_catalogue
# Needs valgrind.
set -euo pipefail
build=${1:-build-release}
league=${2:?the league folder of season_bench keep DIR}
games=${3:-20}
exe="$build/bench/bb_exchange_count"
if [[ ! -x "$exe" ]]; then
  echo "no $exe: build the bb_exchange_count target first" >&2
  exit 2
fi
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
valgrind --tool=callgrind --callgrind-out-file="$out/run.out" --collect-atstart=no \
  --toggle-collect='bench::LocalCommit*' --toggle-collect='bench::ExportRun*' \
  --toggle-collect='bench::ImportRun*' --toggle-collect='bench::SyncRun*' "$exe" "$league" "$games" >"$out/run.txt" 2>"$out/run.log"
cat "$out/run.txt"
annotated=$(callgrind_annotate --inclusive=yes --threshold=100 "$out/run.out" 2>/dev/null)
count() { echo "$annotated" | grep -E "bench::$1[ (]" | head -n 1 | awk '{gsub(",", "", $1); print $1}'; }
local_=$(count LocalCommit)
export_=$(count ExportRun)
import_=$(count ImportRun)
sync_=$(count SyncRun)
all=$(sed -n 's/.*synchronised [0-9]* of \([0-9]*\).*/\1/p' "$out/run.txt")
printf 'local commits       %14s instructions  %12.0f per game\n' "$local_" "$(echo "$local_ / $games" | bc -l)"
printf 'export              %14s instructions  %12.0f per game\n' "$export_" "$(echo "$export_ / $games" | bc -l)"
printf 'import              %14s instructions  %12.0f per game  %.2f x the local commit\n' "$import_" \
  "$(echo "$import_ / $games" | bc -l)" "$(echo "$import_ / $local_" | bc -l)"
printf 'synchronisation     %14s instructions  %12.0f per game of %s\n' "$sync_" "$(echo "$sync_ / $all" | bc -l)" "$all"
