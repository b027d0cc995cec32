#!/usr/bin/env bash
# Installs what is missing, builds everything under AddressSanitizer and UndefinedBehaviorSanitizer
# with warnings as errors, builds the fuzz targets with clang and runs each for a bounded time
# (scripts/fuzz.sh), and runs every test. Fails when any test or fuzz target fails.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake --preset asan -DBRUVELO_WERROR=ON >/dev/null
cmake --build --preset asan
# The fuzz targets first, so that the test run's summary closes the output; a fault they find still
# fails the command once the tests have run.
fuzz=0
scripts/fuzz.sh || fuzz=$?
ctest --preset asan
exit "$fuzz"
