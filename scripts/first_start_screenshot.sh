#!/usr/bin/env bash
# Makes the README's picture of the first window: the first-hour walk test run under a
# virtual X screen of 1280x800, with its first window (the shipped seasons offered over
# an empty league) saved as docs/first_start.png.
#
#   bash scripts/first_start_screenshot.sh [build folder, default build-test]
#
# The test program is built in that folder first (as scripts/test.sh configures it);
# every picture the walk saved stays in <build folder>/first_hour/ for a look.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-test}
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
if [[ ! -f "$build/build.ninja" ]]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBB_SANITIZE=ON \
    -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" >/dev/null
fi
cmake --build "$build" -j "${BB_JOBS:-$(nproc)}" --target app_gui_tests
shots=$build/first_hour
rm -rf "$shots"
mkdir -p "$shots"
# Xvfb picks a free display and writes its number to the descriptor it is given.
display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$display_file" 2>/dev/null &
xvfb=$!
trap 'kill "$xvfb" 2>/dev/null; rm -f "$display_file"' EXIT
for _ in $(seq 50); do
  [[ -s "$display_file" ]] && break
  sleep 0.1
done
[[ -s "$display_file" ]] || { echo "Xvfb did not start" >&2; exit 1; }
DISPLAY=":$(head -n 1 "$display_file")" QT_QPA_PLATFORM=xcb BB_SCREENSHOT_DIR="$(realpath "$shots")" \
  ASAN_OPTIONS=detect_leaks=0 "$build/tests/app_gui_tests" --gtest_filter='FirstHour.*'
cp "$shots/1280x800_first_start_offer.png" docs/first_start.png
echo "docs/first_start.png made; the walk's other windows are in $shots/"
