#!/usr/bin/env bash
# Sets up the machine, builds the program and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=${BB_BUILD_DIR:-build}
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DBB_TESTS=OFF -DBB_BENCH=OFF >/dev/null
cmake --build "$build" -j "$(nproc)"
exec "$build/program/varnix-baseball" "$@"
