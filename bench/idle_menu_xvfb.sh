#!/bin/sh
# Runs bench_idle_menu on a virtual X display of its own (Xvfb), and hands it the X server's process id
# so that the server's processor time is counted too. Needs the xvfb package (apt-get install -y xvfb);
# without it, it says so and stops, successfully. Options go to the benchmark.
#
#   cmake --preset bench && cmake --build --preset bench && bench/idle_menu_xvfb.sh [--pairs N] [--seconds S] [--smoke]
set -eu
here=$(cd "$(dirname "$0")/.." && pwd)
program="${BENCH_BUILD:-$here/build/bench}/bench/bench_idle_menu"
if ! command -v Xvfb >/dev/null 2>&1; then
  echo "idle_menu_xvfb.sh: no Xvfb here (apt-get install -y xvfb). Skipped."
  exit 0
fi
# A display number nobody uses.
n=99
while [ -e "/tmp/.X$n-lock" ] || [ -e "/tmp/.X11-unix/X$n" ]; do n=$((n + 1)); done
Xvfb ":$n" -screen 0 1280x800x24 -nolisten tcp >/dev/null 2>&1 &
server=$!
trap 'kill "$server" 2>/dev/null || true' EXIT INT TERM
tries=0
until [ -e "/tmp/.X11-unix/X$n" ]; do
  tries=$((tries + 1))
  if [ "$tries" -gt 100 ] || ! kill -0 "$server" 2>/dev/null; then
    echo "idle_menu_xvfb.sh: Xvfb did not start. Skipped."
    exit 0
  fi
  sleep 0.1
done
DISPLAY=":$n" BRUVELO_BENCH_XSERVER_PID="$server" "$program" "$@"
