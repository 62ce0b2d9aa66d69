#!/usr/bin/env bash
# The batch runner on a small test program: each test of a batch runs, even those after
# a test that ended the process, and each failing test is named at the end.
#   check_runner.sh RUNNER FIXTURE-PROGRAM
set -uo pipefail
runner=$1
program=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export BB_BATCH_MARKS="$work/marks"
problems=0
fail() { echo "FAIL: $*"; problems=$((problems + 1)); }

# run NAME EXPECTED-STATUS TEST...: runs a batch, leaves its output in $work/NAME.out.
run() {
  local name=$1 expected=$2
  shift 2
  rm -rf "$BB_BATCH_MARKS"
  mkdir -p "$BB_BATCH_MARKS"
  bash "$runner" "$program" "$@" >"$work/$name.out" 2>&1
  local code=$?
  if [[ "$expected" == 0 && $code -ne 0 ]] || [[ "$expected" != 0 && $code -eq 0 ]]; then
    fail "$name: exit status $code"
    sed 's/^/    /' "$work/$name.out"
  fi
}
ran() { [[ -f "$BB_BATCH_MARKS/${2//\//_}" ]] || fail "$1: $2 did not run"; }
named() { sed -n '/^Failed in this batch:/,$p' "$work/$1.out" | grep -qF "  $2" || fail "$1: $2 not named as failed"; }
not_named() { ! sed -n '/^Failed in this batch:/,$p' "$work/$1.out" | grep -qF "  $2" || fail "$1: $2 named as failed"; }

run passing 0 Batch.First Batch.Last
ran passing Batch.First
ran passing Batch.Last
grep -q "^Failed in this batch:" "$work/passing.out" && fail "passing: a failure reported"

run whole 1 Batch.First Batch.Fails Batch.EndsTheProcess Batch.AfterTheEnd Batch.Last
for t in First Fails EndsTheProcess AfterTheEnd Last; do ran whole "Batch.$t"; done
named whole Batch.Fails
named whole "Batch.EndsTheProcess (ended the process"
not_named whole Batch.First
not_named whole Batch.AfterTheEnd
not_named whole Batch.Last

run ends_last 1 Batch.First Batch.EndsTheProcess
named ends_last "Batch.EndsTheProcess (ended the process"
not_named ends_last Batch.First
grep -q "again in a new process" "$work/ends_last.out" && fail "ends_last: ran again with nothing left"

run parameters 1 Values/Seeded.Runs/0 Values/Seeded.Runs/1 Values/Seeded.Runs/2
for i in 0 1 2; do ran parameters "Values/Seeded.Runs/$i"; done
named parameters Values/Seeded.Runs/1
not_named parameters Values/Seeded.Runs/0
not_named parameters Values/Seeded.Runs/2

if ((problems > 0)); then
  echo "$problems problem(s)"
  exit 1
fi
echo "batch runner: every case as expected"
