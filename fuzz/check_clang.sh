#!/usr/bin/env bash
# A cheap check that the code still builds with clang, which the fuzz targets need:
# every source of the program, the windows and the fuzz targets is compiled to its
# syntax and its constants (templates instantiated, constant expressions evaluated),
# in the same unity batches as the test build, without making any object. It takes a
# fraction of what building the fuzz targets takes, and fails on every error clang
# gives there.
#
#   fuzz/check_clang.sh            (build folder: BB_CLANG_CHECK_DIR, default build-clang-check;
#                                   parallelism: BB_JOBS, default the processors)
#
# BB_CLANG_BUILT=<build folder> names a build that has just compiled the code whole with
# this same clang and every warning an error (the test build, made with clang where it is
# installed): the files it compiled are not compiled again, only those of the fuzzing
# build alone. The CI run sets it after the test build; without it every file is checked.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${BB_CLANG_CHECK_DIR:-build-clang-check}
compiler=${BB_FUZZ_CXX:-}
if [ -z "$compiler" ]; then
  for c in clang++-16 clang++; do
    if command -v "$c" >/dev/null; then compiler=$c; break; fi
  done
fi
# No precompiled headers (nothing is built to hold them) and no compiler launcher.
cmake -S . -B "$build" -G Ninja -DCMAKE_CXX_COMPILER="$compiler" -DCMAKE_BUILD_TYPE=Debug \
  -DBB_FUZZ=ON -DBB_FAST_BUILD=ON -DCMAKE_DISABLE_PRECOMPILE_HEADERS=ON -DCMAKE_CXX_COMPILER_LAUNCHER= \
  -DBB_TESTS=OFF -DBB_BENCH=OFF -DBB_GUI=ON >/dev/null
commands=$(mktemp)
trap 'rm -f "$commands"' EXIT
python3 - "$build" "$(command -v "$compiler")" "${BB_CLANG_BUILT:-}" >"$commands" <<'PY'
import json, os, re, shlex, sys
build = os.path.abspath(sys.argv[1])
compiler = os.path.realpath(sys.argv[2])
built = os.path.abspath(sys.argv[3]) if sys.argv[3] else ""


def compiled_files(entry, folder):
    """The sources a compile command compiles (a unity batch's included files), each
    by its path in the checkout or, for a file the build makes, in its build folder."""
    path = entry["file"]
    if not os.path.isabs(path):
        path = os.path.join(entry["directory"], path)
    files = [path]
    if "/Unity/" in path:
        with open(path) as f:
            files = re.findall(r'^#include "(.*)"', f.read(), re.M)
    return {os.path.relpath(p, folder) if p.startswith(folder + "/") else p for p in files}


done = set()
if built:
    for entry in json.load(open(os.path.join(built, "compile_commands.json"))):
        args = shlex.split(entry["command"])
        # Only what that build compiled with this clang and warnings as errors counts.
        if os.path.realpath(args[0]) == compiler and "-Werror" in args:
            done |= compiled_files(entry, built)
skipped = 0
for entry in json.load(open(os.path.join(build, "compile_commands.json"))):
    if built and compiled_files(entry, build) <= done:
        skipped += 1
        continue
    args = shlex.split(entry["command"])
    out = []
    skip = False
    for a in args:
        if skip:
            skip = False
            continue
        if a in ("-o", "-MF", "-MT", "-MQ"):
            skip = True
            continue
        if a in ("-MD", "-MMD"):
            continue
        out.append(a)
    out.append("-fsyntax-only")
    cmd = "cd " + shlex.quote(entry["directory"]) + " && " + " ".join(shlex.quote(a) for a in out)
    sys.stdout.write(cmd + "\0")
if built:
    print(f"{skipped} compile(s) already made by {built}", file=sys.stderr)
PY
# The sources the build makes (the embedded phrases and public-address names, Qt's generated
# code) are made first: some sources include what they define. Qt's generated code, which
# takes minutes, is made only when a file of the windows is to be checked.
made=(generated/shipped_phrase_text.cpp generated/public_address_names.cpp)
if grep -qz 'bb_windows' "$commands"; then
  made+=(bb_windows_autogen)
fi
ninja -C "$build" -j "${BB_JOBS:-$(nproc)}" "${made[@]}" >/dev/null
xargs -0 -P "${BB_JOBS:-$(nproc)}" -n 1 bash -c <"$commands"
echo "clang check: every source compiles with $compiler"
