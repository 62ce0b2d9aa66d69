#!/usr/bin/env bash
# Sets up the machine, builds the program and starts it.
#
#   bash scripts/run.sh [program arguments...]
#
# The first start builds the optimised program (Release, link-time optimised) in
# "build"; later starts rebuild only what changed. BB_PGO=1 builds it from profile
# feedback instead (scripts/pgo_build.sh: a training build first records a short run
# of games and a season), which is slower to build and a little faster to play.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=${BB_BUILD_DIR:-build}
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
if [[ "${BB_PGO:-0}" == 1 ]]; then
  bash scripts/pgo_build.sh "$build" -DBB_TESTS=OFF -DBB_BENCH=OFF
else
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBB_TESTS=OFF -DBB_BENCH=OFF \
    -DBB_PGO= >/dev/null
  cmake --build "$build" -j "${BB_JOBS:-$(nproc)}" --target varnix-baseball
fi
[[ "${BB_BUILD_ONLY:-0}" == 1 ]] && exit 0
exec "$build/program/varnix-baseball" "$@"
