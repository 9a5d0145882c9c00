#!/bin/sh
# CPU of the window build while the first level waits at its start, as a share of one core,
# on a virtual display (Xvfb; not needed by the game). Usage: bench/window_cpu.sh BUILD_DIR
set -eu
build=${1:-build/release}
display=:${HW_XVFB_DISPLAY:-57}
Xvfb "$display" -screen 0 1280x720x24 -nolisten tcp >/dev/null 2>&1 &
xvfb=$!
trap 'kill $xvfb 2>/dev/null || true' EXIT
sleep 1
data=$(mktemp -d)
DISPLAY=$display SDL_AUDIODRIVER=dummy "$build/app/homeward" --seconds 40 --data-dir "$data" \
  --assets "$(dirname "$0")/../assets" --log-level error &
game=$!
ticks() { awk '{print $14 + $15}' "/proc/$game/stat"; }
sleep 10  # the splash and the load of the first level
t0=$(ticks); s0=$(date +%s.%N)
sleep 10
t1=$(ticks); s1=$(date +%s.%N)
kill $game 2>/dev/null || true
wait $game 2>/dev/null || true
rm -rf "$data"
echo "$t0 $t1 $s0 $s1 $(getconf CLK_TCK)" | awk '{printf "window build waiting at the start: %.1f%% of one core\n", 100 * ($2 - $1) / $5 / ($4 - $3)}'
