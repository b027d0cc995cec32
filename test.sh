#!/usr/bin/env bash
# Installs what is missing, builds everything under AddressSanitizer and UndefinedBehaviorSanitizer
# with warnings as errors, builds the fuzz targets with clang and runs each for a bounded time
# (scripts/fuzz.sh), builds the release and benchmark presets and runs every benchmark once in its
# smoke mode (scripts/bench_smoke.sh), and runs every test. Fails when any test, fuzz target,
# build or benchmark run fails.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake --preset asan -DBRUVELO_WERROR=ON >/dev/null
cmake --build --preset asan

# The release and benchmark builds and the benchmarks' smoke run go on beside the fuzz targets and the
# tests, in a process group of their own (ended with this script). What they and the tests print is
# kept and shown once both are done, the tests' last, so that their summary closes the output; a
# fault found before still fails the command once the tests have run.
mkdir -p build
set -m
(
  cmake --preset release -DBRUVELO_WERROR=ON >/dev/null
  cmake --build --preset release -j 8
  scripts/bench_smoke.sh
) >build/benchmarks.log 2>&1 &
benchmarks=$!
set +m
trap 'kill -- "-$benchmarks" 2>/dev/null || true' EXIT

fuzz=0
scripts/fuzz.sh || fuzz=$?
echo "Running the tests beside the benchmarks; what both print follows once they are done."
tests=0
ctest --preset asan >build/tests.log 2>&1 || tests=$?
bench=0
wait "$benchmarks" || bench=$?
trap - EXIT
echo "--- release build, benchmark build and smoke run (build/benchmarks.log)"
cat build/benchmarks.log
[ "$bench" -eq 0 ] || echo "release build, benchmark build or smoke run: FAILED"
echo "--- tests (build/tests.log)"
cat build/tests.log
for status in "$tests" "$fuzz" "$bench"; do
  [ "$status" -eq 0 ] || exit "$status"
done
