#!/usr/bin/env bash
# Builds the program optimised by profile feedback, as run.sh does.
#
#   scripts/pgo_build.sh BUILD [cmake options...] [-- build targets...]
#
# First a build of the engine and its benchmarks in BUILD-train records a profile:
# headless games in both modes and a short posted season. Then BUILD (Release, link-
# time optimised) is configured with the given options and built from that profile.
# The recording is made again only when the training build changed. The profile lies
# in BUILD-profile.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:?usage: scripts/pgo_build.sh BUILD [cmake options...] [-- targets...]}
shift
options=()
while [[ $# -gt 0 && $1 != -- ]]; do options+=("$1"); shift; done
[[ $# -gt 0 ]] && shift
targets=("$@")
jobs=${BB_JOBS:-$(nproc)}
mkdir -p "$build"
build=$(cd "$build" && pwd)
train="$build-train"
data="$build-profile"

# The training build needs no link-time optimisation: the profile is taken per
# function before it, and the link of every benchmark would cost minutes.
cmake -S . -B "$train" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBB_TESTS=OFF -DBB_GUI=OFF -DBB_BENCH=ON \
  -DBB_LTO=OFF -DBB_PGO=generate -DBB_PGO_DATA="$data" >/dev/null
cmake --build "$train" -j "$jobs" --target bb_game_count season_bench era_table
stamp="$data/.recorded"
if [[ ! -f $stamp || $train/bench/bb_game_count -nt $stamp || $train/bench/season_bench -nt $stamp ]]; then
  # Counters add up over runs: a new recording starts from none.
  rm -rf "$data"
  mkdir -p "$data"
  "$train/bench/bb_game_count" pa 100 >/dev/null
  "$train/bench/bb_game_count" pitch 40 >/dev/null
  "$train/bench/season_bench" 486 >/dev/null
  touch "$stamp"
fi

cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBB_PGO=use -DBB_PGO_DATA="$data" \
  "${options[@]}" >/dev/null
if [[ ${#targets[@]} -gt 0 ]]; then
  cmake --build "$build" -j "$jobs" --target "${targets[@]}"
else
  cmake --build "$build" -j "$jobs"
fi
