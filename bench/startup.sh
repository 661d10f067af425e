#!/usr/bin/env bash
# Whole-process times of short runs, where starting the program is much of
# the cost: `vaprix --version` (the start alone), a batch run of the 12-layer
# wall of bench/twelve-layers over 1 year of 12 periods of 1 step (what a
# batch run does besides its steps) and over 2 years of 12 periods of 300
# steps (7200 steps), both with the summary table written to a file. Each is
# the median of many runs, each program started directly, without a shell,
# with the median processor time beside it (a busy machine lengthens the
# wall-clock times by the waits for a free processor, not that).
# Given several programs (an older build beside a newer one), each figure is
# taken of all of them in turn, so that they share the machine's load, and
# the runs' outputs are compared byte for byte.
#   bench/startup.sh PROCESS_TIME [--runs N] VAPRIX...
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
timer=$(realpath "$1")
shift
runs=300
if [ "${1:-}" = --runs ]; then
    runs=$2
    shift 2
fi
[ $# -ge 1 ] || { echo "usage: bench/startup.sh PROCESS_TIME [--runs N] VAPRIX..."; exit 2; }
programs=()
names=()
for p in "$@"; do
    programs+=("$(realpath "$p")")
    names+=("$p")
done
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$here"/twelve-layers/TWELVE.* "$work"/
sed -e 's/^NC .*/NC 1\r/' -e 's/^NS .*/NS 1\r/' "$here/twelve-layers/TWELVE.BOC" > "$work/STEPS12.BOC"
sed -e 's/^NC .*/NC 2\r/' -e 's/^NS .*/NS 300\r/' "$here/twelve-layers/TWELVE.BOC" > "$work/STEPS7200.BOC"
cd "$work"

for n in "${!programs[@]}"; do
    echo "${names[$n]}: $(LD_TRACE_LOADED_OBJECTS=1 "${programs[$n]}" | grep -c '=>') shared libraries at start"
done
measure() {
    local title=$1
    shift
    echo "$title ($runs runs)"
    for n in "${!programs[@]}"; do
        printf '  %-32s %s\n' "${names[$n]}" "$("$timer" "$runs" out.txt "${programs[$n]}" "$@")"
    done
}
measure "start alone: vaprix --version" --version
measure "batch run of 12 steps with the summary table" TWELVE STEPS12 TWELVE 4 0 12 0
measure "batch run of 7200 steps with the summary table" TWELVE STEPS7200 TWELVE 4 0 12 0

# the same bytes from every program given
[ "${#programs[@]}" -gt 1 ] || exit 0
status=0
for boc in STEPS12 STEPS7200; do
    same=yes
    for n in "${!programs[@]}"; do
        "${programs[$n]}" TWELVE "$boc" TWELVE 4 0 12 0 < /dev/null > "out-$n.txt"
        if ! cmp -s out-0.txt "out-$n.txt"; then
            echo "$boc: ${names[$n]} writes other bytes than ${names[0]}"
            same=
            status=1
        fi
    done
    [ -z "$same" ] || echo "$boc: the same $(wc -c < out-0.txt) bytes from every program"
done
exit "$status"
