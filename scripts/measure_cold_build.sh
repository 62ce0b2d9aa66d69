#!/usr/bin/env bash
# Measures the README's test command as a new machine meets it: a fresh clone of the
# checkout's HEAD, an empty compiler cache, and the whole run held to N processors.
#
#   scripts/measure_cold_build.sh [cores] [work-folder]
#
# Prints the wall time and the processor time (user+sys) of the build and of the
# tests as scripts/test.sh counts them, the build's files' summed wall time and its
# ten slowest files (from the build log), and the machine's load before and after.
# The clone and its cache are removed at the end unless BB_KEEP=1.
set -euo pipefail
cores=${1:-2}
top=$(cd "$(dirname "$0")/.." && pwd)
work=${2:-$(mktemp -d "${TMPDIR:-/tmp}/bb-cold-XXXXXX")}
mkdir -p "$work"
cleanup() { [[ "${BB_KEEP:-0}" == 1 ]] || rm -rf "$work"; }
trap cleanup EXIT

git clone -q "$top" "$work/checkout"
# The build reads the public tables beside the checkout (or one level further up, for a
# worktree under wt/<name>), as the build itself looks for them.
for shared in "$top/../shared" "$top/../../shared"; do
  if [[ ! -e "$work/shared" && -d "$shared/data" ]]; then
    ln -s "$(cd "$shared" && pwd)" "$work/shared"
  fi
done
cpus="0-$((cores - 1))"
echo "load before: $(cut -d' ' -f1-3 /proc/loadavg); ${cores} core(s) (${cpus})"
start=$(date +%s)
# test.sh builds with one job per processor it may use, which taskset sets.
CCACHE_DIR="$work/ccache" BB_TEST_BUILD_DIR=build-test \
  taskset -c "$cpus" bash "$work/checkout/scripts/test.sh" >"$work/run.log" 2>&1 || status=$?
end=$(date +%s)
status=${status:-0}
log="$work/checkout/build-test/.ninja_log"
echo "load after: $(cut -d' ' -f1-3 /proc/loadavg)"
echo "exit status: $status (log: $work/run.log)"
echo "whole run: $(( (end - start) / 60 )) min $(( (end - start) % 60 )) s"
if [[ -f "$log" ]]; then
  awk 'NR > 1 { s += $2 - $1 } END { printf "build steps summed: %.1f min (wall time of each step, from the build log)\n", s / 60000 }' "$log"
  echo "ten slowest files (s):"
  awk 'NR > 1 { printf "%8.1f %s\n", ($2 - $1) / 1000, $4 }' "$log" | sort -rn | sed -n 1,10p
fi
grep -E '^(build|tests): |^[0-9]+% tests passed|Total Test time' "$work/run.log" || true
exit "$status"
