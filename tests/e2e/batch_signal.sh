#!/bin/bash
# A long batch run into a file, ended by Ctrl+C or kill half-way: the file
# holds what the run had written, each line whole: the report heading, which
# goes out before the long silent pass of a summary, and the profile tables
# collected during a pass. The status says which signal ended the run.
# Arguments: vaprix, vaprinst, source directory.
set -u
vaprix=$1
src=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bash "$src/tests/e2e/copy_demo.bash" "$src" "$work"
cd "$work" || exit 1

fail() { echo "FAIL: $*"; exit 1; }

# the year three times over, 999 times, 999 steps a month: seconds of steps
# before the summary comes
{
    sed -e 's/^NC   1/NC 999/' -e 's/^NS   3/NS 999/' -e '/^BC/d' VAPRWORK.BOC
    for third in 1 2 3; do grep '^BC' VAPRWORK.BOC; done
} > LONG.BOC
set -m   # a job of its own, which takes Ctrl+C as a terminal would give it
# signal, SI (4: the summary alone; 12: with a profile table every 30000 steps)
for run in "TERM 4" "INT 12"; do
    read -r signal si <<< "$run"
    "$vaprix" VAPRWORK LONG VAPRWORK "$si" 0 30000 0 < /dev/null > out.txt 2> err.txt &
    pid=$!
    # the heading goes out as the long pass starts; a moment later, the signal
    # (a loaded machine or a sanitizer build may take seconds to get there)
    for ((try = 0; try < 400; try++)); do
        grep -q '^Demonstration project' out.txt 2>/dev/null && break
        sleep 0.05
    done
    sleep 0.05
    kill -"$signal" "$pid"
    wait "$pid"
    status=$?
    [ "$status" -eq 0 ] && continue   # a machine fast enough to end the run first
    [ "$status" -eq $((128 + $(kill -l "$signal"))) ] || fail "SIG$signal: status $status"
    grep -q '^Demonstration project: external wall of a dwelling$' out.txt ||
        fail "SIG$signal: the report heading written before the pass is lost"
    if [ "$si" = 12 ]; then
        grep -q 'Period  1 (October)   Step  1$' out.txt || fail "SIG$signal: the profile table of the first step is lost"
    fi
    [ "$(tail -c 1 out.txt | od -An -c | tr -d ' ')" = '\n' ] || fail "SIG$signal: the file ends inside a line"
    [ -s err.txt ] && fail "SIG$signal: $(cat err.txt)"
done
echo "ok"
