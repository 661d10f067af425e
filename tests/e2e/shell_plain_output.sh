#!/usr/bin/env bash
# VAPRIX with standard output redirected to a file writes plain text there,
# never a terminal control sequence; without a keyboard it still comes to an end.
set -u
VAPRIX=$1
SOURCE_DIR=$3

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bash "$SOURCE_DIR/tests/e2e/copy_demo.bash" "$SOURCE_DIR" "$work"
cd "$work"

no_escapes() { ! grep -q $'\x1b' "$1"; }

# no keyboard at all: the waits end by themselves
timeout 30 "$VAPRIX" < /dev/null > plain.txt 2> errors.txt
status=$?
[ $status -eq 0 ] || { echo "FAIL: status $status without a keyboard"; cat errors.txt; exit 1; }
grep -q "version 3.0" plain.txt || { echo "FAIL: no title screen in the file"; cat plain.txt; exit 1; }
no_escapes plain.txt || { echo "FAIL: control sequences in the file"; cat -v plain.txt; exit 1; }

# a batch run
timeout 30 "$VAPRIX" VAPRWORK > batch.txt < /dev/null || { echo "FAIL: batch run status $?"; exit 1; }
no_escapes batch.txt || { echo "FAIL: control sequences in the batch output"; exit 1; }

# output that cannot be written is the fatal write error: its report and status 101
if [ -w /dev/full ]; then
    timeout 30 "$VAPRIX" < /dev/null > /dev/full 2> errors.txt
    status=$?
    [ $status -eq 101 ] || { echo "FAIL: status $status on a full disk"; cat errors.txt; exit 1; }
    grep -q "^Runtime error 101: write error: standard output" errors.txt ||
        { echo "FAIL: no run-time error report"; cat errors.txt; exit 1; }
fi

# started in a terminal with the screen going to a file: nobody sees the
# menu, so the program does not read the terminal and comes to an end by itself
command -v tmux >/dev/null 2>&1 || { echo "ok (tmux absent: terminal part skipped)"; exit 0; }
SOURCE_DIR=$3
source "$SOURCE_DIR/tests/e2e/tmux_support.bash"
start_pane 25 "'$VAPRIX' > screen.txt; echo EXIT=\$?"
wait_for "EXIT=0" 20 || fail "with output redirected the menu does not end by itself with status 0"
grep -q "version 3.0" "$WORK/screen.txt" || fail "no title screen in the redirected output"
no_escapes "$WORK/screen.txt" || { cat -v "$WORK/screen.txt"; fail "control sequences in the redirected output"; }
echo "ok"
