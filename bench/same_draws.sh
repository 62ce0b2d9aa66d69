#!/usr/bin/env bash
# Checks that a change meant only to be faster leaves every game as it was: the same
# plays, plate appearances, draws and texts for several seeds in both modes, and a
# short season that leaves every file of the league folder byte for byte the same.
#
#   bench/same_draws.sh OLD NEW [season-games]
#
# OLD and NEW are folders holding bb_game_count, bb_game_texts and season_bench (a
# build's bench/ folder, or copies of them). Prints "SAME" and exits 0 when nothing
# differs; otherwise prints what differs and exits 1.
set -euo pipefail
old=$1
new=$2
games=${3:-243}
status=0
for tool in bb_game_count bb_game_texts; do
  for mode in pa pitch; do
    for seed in 1 7 42; do
      n=20
      [[ $tool == bb_game_texts ]] && n=10
      a=$("$old/$tool" "$mode" "$n" "$seed")
      b=$("$new/$tool" "$mode" "$n" "$seed")
      if [[ "$a" != "$b" ]]; then
        echo "DIFFERS: $tool $mode $n seed $seed"
        echo "  old: $a"
        echo "  new: $b"
        status=1
      fi
    done
  done
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$old/season_bench" "$games" keep "$work/old" >/dev/null
"$new/season_bench" "$games" keep "$work/new" >/dev/null
# The writer's lock names the process that held the league, so it differs by run.
if ! diff -r -q -x League-Writer.lock "$work/old" "$work/new"; then
  echo "DIFFERS: the league folder after $games games"
  status=1
fi
[[ $status -eq 0 ]] && echo SAME
exit $status
