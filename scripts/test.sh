#!/usr/bin/env bash
# Sets up the machine, builds everything with the sanitizers and runs every test.
# Line tables (-g1) are enough for the sanitizers' stack traces and keep the build a few
# gigabytes instead of over twenty.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=${BB_TEST_BUILD_DIR:-build-test}
jobs=$(nproc)
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBB_SANITIZE=ON \
  -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" >/dev/null
cmake --build "$build" -j "$jobs"
export QT_QPA_PLATFORM=offscreen
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp}
cd "$build"
ctest --output-on-failure -j "$jobs" --timeout 600
