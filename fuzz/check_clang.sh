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
# The sources the build makes (the embedded phrases and public-address names, Qt's generated code) are made
# first: some sources include what they define.
ninja -C "$build" -j "${BB_JOBS:-$(nproc)}" bb_windows_autogen generated/shipped_phrase_text.cpp \
  generated/public_address_names.cpp >/dev/null
python3 - "$build" <<'PY' | xargs -0 -P "${BB_JOBS:-$(nproc)}" -n 1 bash -c
import json, os, shlex, sys
build = os.path.abspath(sys.argv[1])
for entry in json.load(open(os.path.join(build, "compile_commands.json"))):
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
PY
echo "clang check: every source compiles with $compiler"
