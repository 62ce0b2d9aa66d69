#!/usr/bin/env bash
# Which files of the program each fuzz target reaches with its kept inputs, and which
# target reaches each file of src/ that reads a file or an archive: every target runs
# once over its seeds, its kept crashes and the corpus an earlier run built (no new
# inputs are made), and libFuzzer's list of the functions it covered is joined by file.
#
#   fuzz/coverage.sh [target ...]    (uses the fuzz build of fuzz/run_fuzz.sh)
#
# Writes build-fuzz/coverage/<target>.files (the files a target reaches, with the
# functions reached in each) and build-fuzz/coverage/readers.md, the table of the
# reading files and their targets that fuzz/README.md keeps.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BB_FUZZ_BUILD_DIR:-build-fuzz}
build=$(cd "$build" && pwd)
here=$(pwd)
out="$build/coverage"
mkdir -p "$out"
if [ ! -x "$build/fuzz/fuzz_targets" ]; then
  echo "no fuzz build in $build: run fuzz/run_fuzz.sh first" >&2
  exit 1
fi
targets=("$@")
if [ ${#targets[@]} -eq 0 ]; then
  for f in fuzz/targets/*_fuzz.cpp; do
    t=$(basename "$f" _fuzz.cpp)
    [ -e "$build/fuzz/fuzz_$t" ] && targets+=("$t")
  done
fi
# The worlds of the targets live in memory where there is room for them.
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then
  export TMPDIR=/dev/shm
fi
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=0}
# Targets run side by side, BB_FUZZ_PARALLEL at a time (default 3), at the lowest
# priority: a slow target's pass over a large corpus takes minutes.
parallel=${BB_FUZZ_PARALLEL:-3}
list_one() {
  local t=$1
  local folders=()
  for d in "$build/corpus/$t" "$here/fuzz/seeds/$t" "$here/fuzz/crashes/$t"; do
    [ -d "$d" ] && folders+=("$d")
  done
  # A kept crash of a fixed fault runs clean; one that still fails stops the listing,
  # so a target's list is only written from a run that went through every input.
  (cd "$out" && exec nice -n 19 "$build/fuzz/fuzz_$t" -runs=0 -print_coverage=1 -timeout=60 -rss_limit_mb=4096 \
    "${folders[@]}" >"$out/$t.log" 2>&1) &
  local pid=$! status=0
  wait "$pid" || status=$?
  # libFuzzer leaves by _exit, so the target's world never removes itself.
  rm -rf "${TMPDIR:-/tmp}/bbfuzz-$t-$pid"
  [ $status -eq 0 ] || { echo "$t: the run over the kept inputs failed (see $out/$t.log)"; return 0; }
  # "COVERED_FUNC: hits: N edges: a/b Function /path/file.cpp:line"
  awk -v root="$here/" '
    /^COVERED_FUNC:/ {
      loc = $NF; sub(/:[0-9]+$/, "", loc)
      # Sources the fuzz build compiles by a path through its own folder
      # (build-fuzz/../src/...) count as the files they are.
      while (sub(/[^\/]+\/\.\.\//, "", loc)) {}
      if (index(loc, root) == 1) loc = substr(loc, length(root) + 1)
      if (loc !~ /^src\//) next
      name = ""; for (i = 6; i < NF; ++i) name = name (name == "" ? "" : " ") $i
      funcs[loc] = funcs[loc] (funcs[loc] == "" ? "" : "; ") name
    }
    END { for (f in funcs) print f "\t" funcs[f] }' "$out/$t.log" | sort >"$out/$t.files"
  echo "$t: $(wc -l <"$out/$t.files") files of src/ reached"
}
for t in "${targets[@]}"; do
  rm -f "$out/$t.files"
  while [ "$(jobs -rp | wc -l)" -ge "$parallel" ]; do wait -n || true; done
  list_one "$t" &
done
wait

# The files of src/ that call a reader of files or archives (the record layer, whole
# files, text and CSV readers, the ZIP layer, Qt's files and images), each with the
# targets whose kept inputs reach a function of it: every target's last listing counts,
# so targets can be listed in several runs.
all=()
for f in fuzz/targets/*_fuzz.cpp; do
  t=$(basename "$f" _fuzz.cpp)
  [ -f "$out/$t.files" ] && all+=("$t")
done
{
  echo "| file | targets that reach it |"
  echo "|---|---|"
  grep -rlE 'ReadWholeFile|ReadRecords?\(|ReadLines\(|ExtractArchive|ListArchive|CsvItemReader|ifstream|fopen\(|KeptFileBytes|QImage|QFile|QPixmap|ReadFieldLines' src \
    | grep -v '^src/platform/' | grep -E '\.cpp$' | sort | while read -r f; do
      reached=""
      for t in "${all[@]}"; do
        grep -q "^$f	" "$out/$t.files" && reached="$reached${reached:+, }$t"
      done
      echo "| $f | ${reached:-none} |"
    done
} >"$out/readers.md"
echo "readers and their targets: $out/readers.md (targets listed: ${#all[@]}; $(grep -c '| none |' "$out/readers.md") files reached by none)"
