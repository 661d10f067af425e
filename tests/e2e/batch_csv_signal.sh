#!/bin/bash
# A long batch run with --csv ended by kill, Ctrl+C or a hang-up while its
# results are being written: no hidden temporary file is left anywhere, the
# results of the run before stay as they were, and the status tells the signal.
# Arguments: vaprix, vaprinst, source directory.
set -u
vaprix=$1
src=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bash "$src/tests/e2e/copy_demo.bash" "$src" "$work"
cd "$work" || exit 1

fail() { echo "FAIL: $*"; exit 1; }

"$vaprix" --csv res VAPRWORK VAPRWORK VAPRWORK 0 0 < /dev/null > /dev/null || fail "the short run failed"
cp res/summary.csv old-summary.csv
cp res/profiles.csv old-profiles.csv

# the year three times over, 999 times, 999 steps a month: far longer than the test
{
    sed -e 's/^NC   1/NC 999/' -e 's/^NS   3/NS 999/' -e '/^BC/d' VAPRWORK.BOC
    for third in 1 2 3; do grep '^BC' VAPRWORK.BOC; done
} > LONG.BOC
signals="TERM INT HUP"
# started to ignore hang-ups (nohup), the run would too, as it should
[ -n "$(trap -p HUP)" ] && signals="TERM INT"
set -m   # a job of its own, which takes Ctrl+C as a terminal would give it
for signal in $signals; do
    "$vaprix" --csv res VAPRWORK LONG VAPRWORK 4 0 12 0 < /dev/null > out.txt 2> err.txt &
    pid=$!
    for ((try = 0; try < 50; try++)); do
        compgen -G 'res/.profiles.csv.*.tmp' > /dev/null && break
        sleep 0.05
    done
    compgen -G 'res/.profiles.csv.*.tmp' > /dev/null || fail "SIG$signal: the results are not being written"
    sleep 0.3
    kill -"$signal" "$pid"
    wait "$pid"
    status=$?
    [ "$status" -eq $((128 + $(kill -l "$signal"))) ] || fail "SIG$signal: status $status"
    left=$(find "$work" -name '*.tmp')
    [ -z "$left" ] || fail "SIG$signal left $left"
    cmp -s res/summary.csv old-summary.csv || fail "SIG$signal: the old summary.csv has changed"
    cmp -s res/profiles.csv old-profiles.csv || fail "SIG$signal: the old profiles.csv has changed"
done
echo "ok"
