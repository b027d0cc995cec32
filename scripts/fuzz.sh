#!/usr/bin/env bash
# Builds the libFuzzer targets (the fuzz preset: clang, AddressSanitizer, UndefinedBehaviorSanitizer)
# and runs each for a bounded time, side by side: FUZZ_SECONDS each (20 by default). Fails on the first
# crash, leak, time-out or sanitizer report; the input that caused it is kept in build/fuzz/crashes/
# and can be replayed with: build/fuzz/fuzz/fuzz_<target> build/fuzz/crashes/<target>/<file>.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds="${FUZZ_SECONDS:-20}"
out=build/fuzz
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz

export ASAN_OPTIONS="abort_on_error=1"
export UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1"
export LSAN_OPTIONS="suppressions=$PWD/tests/lsan.supp:print_suppressions=0"
export SDL_AUDIODRIVER=dummy SDL_VIDEODRIVER=dummy

targets=(save_files levels)
pids=()
for t in "${targets[@]}"; do
  # New inputs go to the build tree's corpus, never to the seeds in the source tree.
  mkdir -p "$out/corpus/$t" "$out/crashes/$t"
  "$out/fuzz/fuzz_$t" -max_total_time="$seconds" -max_len=4096 -timeout=10 -rss_limit_mb=2048 \
    -dict="fuzz/$t.dict" -artifact_prefix="$out/crashes/$t/" -print_final_stats=1 \
    "$out/corpus/$t" "fuzz/seeds/$t" >"$out/$t.log" 2>&1 &
  pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
  t="${targets[$i]}"
  if wait "${pids[$i]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$out/$t.log")
    echo "fuzz_$t: ${runs:-?} inputs in ${seconds} s, no fault"
  else
    status=1
    echo "fuzz_$t: FAILED (the log: $out/$t.log; the input: $out/crashes/$t/)"
    tail -n 60 "$out/$t.log"
  fi
done
exit "$status"
