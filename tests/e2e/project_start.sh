#!/usr/bin/env bash
# VAPRIX loads the project files at start: the demo project starts, a missing
# construction file ends a batch run with its run-time error report, and the
# menus start in a folder without the current files with new, empty ones.
set -u
VAPRIX=$1
SOURCE_DIR=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bash "$SOURCE_DIR/tests/e2e/copy_demo.bash" "$SOURCE_DIR" "$work"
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
roof=$(mktemp -d)
trap 'rm -rf "$work" "$roof"' EXIT
cp "$SOURCE_DIR"/examples/flat-roof/* "$roof"/
cd "$roof"
timeout 30 "$VAPRIX" < /dev/null > out.txt 2> errors.txt
status=$?
[ $status -eq 0 ] || { echo "FAIL: menus without VAPRWORK files: status $status"; cat errors.txt; exit 1; }
grep -q "Not found, started new and empty: VAPRWORK.WAL, VAPRWORK.BOC, VAPRWORK.PRT" out.txt ||
    { echo "FAIL: no note on the new files"; cat out.txt; exit 1; }
ls VAPRWORK.* > /dev/null 2>&1 && { echo "FAIL: a new file was written without being saved"; exit 1; }
timeout 30 "$VAPRIX" VAPRWORK < /dev/null > out.txt 2> errors.txt
status=$?
[ $status -eq 2 ] || { echo "FAIL: batch run without VAPRWORK.WAL: status $status"; cat errors.txt; exit 1; }
echo ok
