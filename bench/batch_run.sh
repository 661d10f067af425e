#!/usr/bin/env bash
# Whole-process time of the largest batch run the editors allow: the 12-layer
# wall of bench/twelve-layers over 999 years of 12 periods of 999 steps, with
# the summary table written to a file. Prints every run's wall-clock time and
# the median; pinned to one core where taskset is there.
#   bench/batch_run.sh [VAPRIX [RUNS]]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
vaprix=$(realpath "${1:-$here/../build/src/vaprix}")
runs=${2:-5}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$here"/twelve-layers/TWELVE.* "$work"/
pin=()
if command -v taskset >/dev/null && taskset -c 0 true 2>/dev/null; then
  pin=(taskset -c "$(( $(nproc) - 1 ))")
fi
times=()
for ((n = 1; n <= runs; n++)); do
  start=$(date +%s.%N)
  (cd "$work" && "${pin[@]}" "$vaprix" TWELVE TWELVE TWELVE 4 0 12 0 < /dev/null > summary.txt)
  end=$(date +%s.%N)
  times+=("$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.3f", b - a }')")
done
printf 'batch run, 999 x 12 x 999 = 11976012 steps, summary table of %s bytes\n' \
  "$(wc -c < "$work/summary.txt")"
printf '  run %s s\n' "${times[@]}"
printf '%s\n' "${times[@]}" | sort -n | awk '{ t[NR] = $1 } END { printf "  median %.3f s\n", t[int((NR + 1) / 2)] }'
