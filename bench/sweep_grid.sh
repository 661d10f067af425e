#!/usr/bin/env bash
# Whole time of a parameter study of 1000 variants on two cores: the flat
# roof's vapour barrier (40 values of its mu*d) by the room's vapour pressure
# (25 values), five years each, from writing the variants to the table and
# the map. Prints every study's wall-clock time, the time per variant and
# the median; pinned to two cores where taskset is there.
#   bench/sweep_grid.sh [VAPRIX [RUNS]]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
vaprix=$(realpath "${1:-$here/../build/src/vaprix}")
runs=${2:-3}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
pin=()
if command -v taskset >/dev/null && taskset -c 0 true 2>/dev/null && [ "$(nproc)" -ge 2 ]; then
  pin=(taskset -c "$(( $(nproc) - 2 )),$(( $(nproc) - 1 ))")
fi
times=()
for ((n = 1; n <= runs; n++)); do
  start=$(date +%s.%N)
  "${pin[@]}" "$here/../examples/sweep/sweep.sh" --vaprix "$vaprix" --project "$here/../examples/flat-roof" \
    --layer "Bitumen sheet" --value mud --values 0.1:1000:40:log \
    --value2 p2 --period2 all --values2 900:1800:25 --years 5 --jobs 2 --out "$work/grid" > /dev/null 2> "$work/err" || { cat "$work/err" >&2; exit 1; }
  end=$(date +%s.%N)
  times+=("$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.2f", b - a }')")
done
[ "$(($(wc -l < "$work/grid/sweep.csv") - 1))" -eq 1000 ] || { echo "the study did not give 1000 rows" >&2; exit 1; }
printf 'parameter study, 40 x 25 = 1000 variants of the flat roof over 5 years, 2 cores\n'
printf '  study %s s\n' "${times[@]}"
printf '%s\n' "${times[@]}" | sort -n |
  awk '{ t[NR] = $1 } END { m = t[int((NR + 1) / 2)]; printf "  median %.2f s, %.1f ms a variant\n", m, m }'
