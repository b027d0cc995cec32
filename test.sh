#!/usr/bin/env bash
# Installs what is missing, builds everything under AddressSanitizer and UndefinedBehaviorSanitizer
# with warnings as errors, and runs every test. Fails when any test fails.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh
cmake --preset asan -DBRUVELO_WERROR=ON >/dev/null
cmake --build --preset asan
ctest --preset asan
