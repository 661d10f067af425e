#!/usr/bin/env bash
# VAPRIX loads the project files at start: the demo project starts, a missing
# construction file ends the program with its run-time error report.
set -u
VAPRIX=$1
SOURCE_DIR=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$SOURCE_DIR"/examples/demo/* "$work"/
cd "$work"

timeout 30 "$VAPRIX" < /dev/null > out.txt 2> errors.txt
status=$?
[ $status -eq 0 ] || { echo "FAIL: demo project: status $status"; cat errors.txt; exit 1; }

timeout 30 "$VAPRIX" WALL1 < /dev/null > out.txt 2> errors.txt
status=$?
[ $status -eq 2 ] || { echo "FAIL: missing WALL1.WAL: status $status"; cat errors.txt; exit 1; }
grep -q "^Runtime error 2: .*WALL1.WAL" errors.txt ||
    { echo "FAIL: no report naming WALL1.WAL"; cat errors.txt; exit 1; }

printf 'C1 x\r\nLA           Brick    0.2x00    0.9000        8.0 0 -1000 -1000 -1000\r\n' > BAD.WAL
timeout 30 "$VAPRIX" BAD < /dev/null > out.txt 2> errors.txt
status=$?
[ $status -eq 106 ] || { echo "FAIL: bad number: status $status"; cat errors.txt; exit 1; }
grep -q "^Runtime error 106: .*BAD.WAL" errors.txt ||
    { echo "FAIL: no report naming BAD.WAL"; cat errors.txt; exit 1; }
echo ok
