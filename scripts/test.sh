#!/usr/bin/env bash
# Sets up the machine, builds everything with the sanitizers and runs every test.
# Line tables (-g1) are enough for the sanitizers' stack traces and keep the build a few
# gigabytes instead of over twenty.
set -euo pipefail
cd "$(dirname "$0")/.."
bash scripts/setup.sh
build=${BB_TEST_BUILD_DIR:-build-test}
# BB_JOBS caps the build and test parallelism on a machine others share.
jobs=${BB_JOBS:-$(nproc)}
export CCACHE_DIR=${CCACHE_DIR:-$HOME/.cache/ccache}
# The sanitized build is made with clang when it is there (BB_TEST_CXX chooses another
# compiler): with the same address and undefined-behaviour checks, g++ took about half
# again as long over the same files (its undefined-behaviour checks alone nearly doubled
# the heaviest engine files' compile), and the build is most of the command's time.
# A build folder keeps the compiler it was first made with.
compiler=${BB_TEST_CXX:-}
if [[ -z "$compiler" && ! -f "$build/CMakeCache.txt" ]]; then
  for c in clang++-16 clang++; do
    if command -v "$c" >/dev/null; then compiler=$c; break; fi
  done
fi
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DBB_SANITIZE=ON \
  ${compiler:+-DCMAKE_CXX_COMPILER="$compiler"} -DCMAKE_CXX_FLAGS_DEBUG="-O1 -g1" >/dev/null
start=$SECONDS
cmake --build "$build" -j "$jobs"
times_file=$(mktemp)
# The tests' own folders go to memory when the caller has not chosen a temporary folder
# and /dev/shm has room: the league store syncs every save to disk (a journal entry, the
# renames, the folder), and on tmpfs those syncs cost nothing. On 2 cores this took the
# tests from 859 s to 679 s of wall time. A whole suite held at most 0.76 GB there at a
# time, so 4 GB free leaves the machine's memory room to spare; without /dev/shm, with
# less room, or when mktemp cannot make the folder, the tests use the usual temporary
# folder. The folder goes at exit, whatever the tests left in it.
# An empty TMPDIR counts as unset (std::filesystem refuses an empty one).
[[ -n "${TMPDIR:-}" ]] || unset TMPDIR
shm_tests=""
if [[ -z "${TMPDIR:-}" && -d /dev/shm ]]; then
  shm_free_kb=$(df -Pk /dev/shm 2>/dev/null | awk 'NR == 2 { print $4 }') || shm_free_kb=0
  if [[ "${shm_free_kb:-0}" -ge $((4 * 1024 * 1024)) ]]; then
    shm_tests=$(mktemp -d /dev/shm/bb-tests-XXXXXX 2>/dev/null) || shm_tests=""
  fi
fi
trap 'rm -f "$times_file"; [[ -z "$shm_tests" ]] || rm -rf "$shm_tests"' EXIT
# Wall time and the processor time of everything run so far (children of this shell).
report_times() {
  local cpu
  times >"$times_file"
  cpu=$(awk 'NR == 2 { split($1, u, /[ms]/); split($2, s, /[ms]/)
    printf "%.0f", u[1] * 60 + u[2] + s[1] * 60 + s[2] }' "$times_file")
  echo "$1: $((SECONDS - start)) s wall; processor time so far ${cpu} s (user+sys)"
}
report_times "build"
export QT_QPA_PLATFORM=offscreen
# The tests that stop a save dead at each of its steps fork the test program hundreds of
# times, and a fork copies the page tables of every page the program has touched: with
# the address checker's default 256 MB of freed blocks held back (to catch a use after a
# free), that copying was most of those tests' processor time. 16 MB still holds a test's
# recent frees; measured on the stopped-posting tests, their processor time fell by a
# quarter (77.8 s to 58.3 s).
export ASAN_OPTIONS=${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1:quarantine_size_mb=16}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
export LSAN_OPTIONS=${LSAN_OPTIONS:-suppressions=$PWD/scripts/lsan.supp}
# Up to 20 tests share a process (cmake/TestBatches.cmake): a sanitized test program
# takes about a sixth of a processor-second just to start and end, and with each test in
# a process of its own the tests took 21 processor-minutes and 11 minutes on 2 cores,
# against 11 and 6 in runs of up to 20. A test that ends its process does not keep the
# others from running, and every failing test is named in the output.
export BB_TEST_BATCH=${BB_TEST_BATCH:-20}
if [[ -n "$shm_tests" ]]; then
  export TMPDIR=$shm_tests
  echo "tests' temporary folder: $TMPDIR"
fi
cd "$build"
start=$SECONDS
status=0
# Two tests per processor: with one, a test's waits left the processors idle for about
# a quarter of the run (measured on 2 cores: busy 77 % of the tests' wall time with
# one test per processor, 92 % with two).
ctest --output-on-failure -j "$((jobs * 2))" --timeout 600 || status=$?
report_times "tests"
exit "$status"
