#!/usr/bin/env bash
# Runs several tests of one test program in one process:
#
#   run_test_batch.sh PROGRAM TEST...
#
# A test that ends the process (a sanitizer's report, an abort) would leave the tests
# after it unrun: they are run again in a process of their own, so every test of the
# batch still runs. At the end every test that failed or ended its process is named.
set -uo pipefail
program=$1
shift
remaining=("$@")
failed=()
status=0
output=$(mktemp)
trap 'rm -f "$output"' EXIT
while ((${#remaining[@]} > 0)); do
  filter=$(IFS=:; echo "${remaining[*]}")
  "$program" "--gtest_filter=$filter" 2>&1 | tee "$output"
  code=${PIPESTATUS[0]}
  # Tests that came to an end, passed or failed (the test framework's own lines).
  declare -A ended=()
  while IFS= read -r name; do
    ended[$name]=1
  done < <(sed -n -E 's/^\[ +(OK|FAILED|SKIPPED) +\] ([^ ,]+)(,.*| \(.*)$/\2/p' "$output")
  while IFS= read -r name; do
    failed+=("$name")
  done < <(sed -n -E 's/^\[  FAILED  \] ([^ ,]+)(, where .*)? \([0-9]+ ms\)$/\1/p' "$output")
  if ((code == 0)); then
    break
  fi
  status=1
  # The test that was running when the process ended, if one was.
  running=$(sed -n -E 's/^\[ RUN +\] ([^ ]+)$/\1/p' "$output" | tail -n 1)
  if [[ -z "$running" || -n "${ended[$running]:-}" ]]; then
    # Every test came to an end: the failure came after them (the leak check at exit,
    # or a failed test's own exit status).
    [[ ${#failed[@]} -gt 0 ]] || failed+=("(the process's end, exit status $code)")
    break
  fi
  failed+=("$running (ended the process, exit status $code)")
  rest=()
  for name in "${remaining[@]}"; do
    [[ "$name" == "$running" || -n "${ended[$name]:-}" ]] || rest+=("$name")
  done
  remaining=("${rest[@]+"${rest[@]}"}")
  unset ended
  if ((${#remaining[@]} > 0)); then
    echo "Running the batch's other ${#remaining[@]} test(s) again in a new process."
  fi
done
if ((status != 0)); then
  echo "Failed in this batch:"
  printf '  %s\n' "${failed[@]}"
fi
exit "$status"
