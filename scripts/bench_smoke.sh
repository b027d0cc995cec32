#!/usr/bin/env bash
# Builds the benchmarks (the bench preset, warnings as errors) and runs each program once in its smoke
# mode, side by side: --smoke plays a few frames (one or two matches for bench_memory), prints the
# figures and does not enforce the bound, so that a benchmark that no longer builds, or fails or
# crashes when run, is caught. The window benchmark runs under Xvfb where it is installed; otherwise
# bench/idle_menu_xvfb.sh says it skips. Fails when a program exits with anything but 0; each one's
# output is kept in build/bench/smoke/.
set -euo pipefail
cd "$(dirname "$0")/.."

build=build/bench
out="$build/smoke"
cmake --preset bench -DBRUVELO_WERROR=ON >/dev/null
cmake --build --preset bench -j 8

export SDL_AUDIODRIVER=dummy
mkdir -p "$out"
names=(bench_frame bench_scenes bench_texts bench_analytics bench_memory idle_menu_xvfb)
run() {
  case "$1" in
    idle_menu_xvfb) BENCH_BUILD="$build" bench/idle_menu_xvfb.sh --smoke ;;
    *) SDL_VIDEODRIVER=dummy "$build/bench/$1" --smoke ;;
  esac
}
pids=()
for n in "${names[@]}"; do
  run "$n" >"$out/$n.log" 2>&1 &
  pids+=($!)
done

status=0
for i in "${!names[@]}"; do
  n="${names[$i]}"
  code=0
  wait "${pids[$i]}" || code=$?
  echo "--- $n --smoke"
  cat "$out/$n.log"
  if [ "$code" -ne 0 ]; then
    status=1
    echo "$n: FAILED (exit $code; the output: $out/$n.log)"
  fi
done
if [ "$status" -eq 0 ]; then
  echo "benchmarks' smoke run: all ${#names[@]} programs ran"
else
  echo "benchmarks' smoke run: FAILED"
fi
exit "$status"
