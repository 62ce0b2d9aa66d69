#!/usr/bin/env bash
# Sets up the machine, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=${BB_BUILD_DIR:-build}
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
# Optimised by profile feedback: a training build first records a short run of games
# and a season (in "$build-train"), then the program is built from that profile.
bash scripts/pgo_build.sh "$build" -DBB_TESTS=OFF -DBB_BENCH=OFF
exec "$build/program/varnix-baseball" "$@"
