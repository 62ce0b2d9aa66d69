#!/usr/bin/env bash
# Writes the table of every item of every menu of the program's windows picked once, as
# the new user's walk picks them under a virtual X screen of 1280x800 with a window
# manager (`NewUserWalk.*` in `app_gui_tests`): window, menu, item, and the window it
# opened (its size) or what it did. The menus that come up under the pointer are
# reached by their clicks: a right click on the game screen's play-by-play lines, its
# scoreboard, a lineup box, a player's photo and the field (the Quick menu), a click on
# a fence distance marker (the Misc menu), a right click on the saved games' list and
# on a roster hub's team. The walk's tests fail on an item that leads nowhere and on a
# window off that screen. After the table come the items that were greyed, out of
# reach or quiet, for the reader to check each one's reason.
#
#   bash scripts/menu_walk_table.sh OUTPUT.md [build folder, default build-test]
#
# The test program is built in that folder first (configured as scripts/test.sh does).
set -euo pipefail
cd "$(dirname "$0")/.."
[[ $# -ge 1 ]] || { echo "usage: $0 OUTPUT.md [build folder]" >&2; exit 2; }
out=$(realpath -m "$1")
build=${2:-build-test}
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
if [[ ! -f "$build/build.ninja" ]]; then
  cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBB_SANITIZE=ON \
    -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" >/dev/null
fi
cmake --build "$build" -j "${BB_JOBS:-$(nproc)}" --target app_gui_tests
work=$(mktemp -d)
xvfb=
wm=
trap '[[ -n "$wm" ]] && kill "$wm" 2>/dev/null; [[ -n "$xvfb" ]] && kill "$xvfb" 2>/dev/null; rm -rf "$work"' EXIT
# Xvfb picks a free display and writes its number to the descriptor it is given.
Xvfb -displayfd 3 -screen 0 1280x800x24 -nolisten tcp 3>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 50); do
  [[ -s "$work/display" ]] && break
  sleep 0.1
done
[[ -s "$work/display" ]] || { echo "Xvfb did not start" >&2; exit 1; }
export DISPLAY=":$(head -n 1 "$work/display")"
# A window manager places the windows and draws their frames, as on a desktop.
if command -v openbox >/dev/null; then
  openbox >/dev/null 2>&1 &
  wm=$!
  sleep 1
fi
status=0
QT_QPA_PLATFORM=xcb ASAN_OPTIONS=detect_leaks=0 BB_MENU_WALK_TABLE="$work/main.md" \
  BB_WINDOW_MENU_WALK_TABLE="$work/windows.md" \
  "$build/tests/app_gui_tests" --gtest_filter='NewUserWalk.Every*Menu*:NewUserWalk.EveryRightClick*' || status=$?
{
  echo "# Every item of every menu, picked once (1280x800)"
  echo
  echo "Made by \`bash scripts/menu_walk_table.sh\` on $(date -u +%Y-%m-%d); the walk's tests returned $status."
  echo "A window is named by its class, object name and title, then its size with its frame."
  echo
  echo "| Window | Menu | Item | Window opened or result |"
  echo "|---|---|---|---|"
  # The main window's rows are "| Menu > Item | result |"; the other windows' tables
  # follow a heading line each.
  awk -F ' [|] ' '
    function row(window, path, did,   menu, item, k) {
      k = index(path, " > ")
      menu = k ? substr(path, 1, k - 1) : path
      item = k ? substr(path, k + 3) : ""
      print "| " window " | " menu " | " item " | " did " |"
    }
    FILENAME ~ /main.md$/ && /^[|] / { sub(/^[|] /, ""); sub(/ [|]$/, ""); split($0, f, " [|] "); row("Main window", f[1], f[2]); next }
    /^$/ || /^[|]---/ || /^[|] Item [|]/ { next }
    /^[|] / { sub(/^[|] /, ""); sub(/ [|]$/, ""); split($0, f, " [|] "); row(window, f[1], f[2]); next }
    { window = $0 }
  ' "$work/main.md" "$work/windows.md"
} >"$out"
# The rows that did not lead anywhere a person sees, listed again under the table.
quiet=$(grep -E '^[|] .* [|] (disabled|not reached|acted without|no longer)[^|]* [|]$' "$out" || true)
{
  echo
  echo "## Greyed, out of reach or quiet"
  echo
  if [[ -n "$quiet" ]]; then sed 's/^/- /' <<<"$quiet"; else echo "None."; fi
} >>"$out"
echo "$out written ($(($(grep -c '^| ' "$out") - 1)) items); the walk returned $status"
exit "$status"
