#!/usr/bin/env bash
# Peak memory of a long run through every screen, every frame drawn (bench/screen_tour.cpp): the main menu, the
# parental gate, the options, find-the-same, the jigsaw, the card tablet and a play scene each lap, the next
# vehicle's each time, for 200,000 frames headless. Prints the tour's figures ("scene=tour figure=<name>
# median=<v> min=<v> max=<v>": its own peak memory, the screens reached, the play scenes visited), the peak the
# kernel counted for the whole process ("scene=soak figure=peak_memory_mib ..."), and a verdict line for each
# target; exits non-zero when one is over.
# Usage: bench/peak_memory.sh [BENCH_DIR] [FRAMES]   (default build-release/bench, 200000)
set -euo pipefail
cd "$(dirname "$0")/.."
bench=${1:-build-release/bench}
frames=${2:-200000}
work=$(mktemp -d -t vroom-soak.XXXXXX)
trap 'rm -rf "$work"' EXIT

status=0
/usr/bin/time -f "%M" -o "$work/rss" "$bench/screen_tour" "$frames" || status=$?
kib=$(tail -1 "$work/rss")
mib=$(awk -v k="$kib" 'BEGIN { printf "%.1f", k / 1024 }')
echo "scene=soak figure=peak_memory_mib median=$mib min=$mib max=$mib"
exit "$status"
