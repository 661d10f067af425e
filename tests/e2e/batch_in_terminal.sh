#!/usr/bin/env bash
# The README's batch example typed in a terminal, with the reports going to a
# file: nobody can see the screen reports, so none waits for a key; the run
# returns by itself with status 0 and the file holds the whole output, the
# same as a run given no keyboard at all.
set -u
VAPRIX=$1
SOURCE_DIR=$3
source "$SOURCE_DIR/tests/e2e/tmux_support.bash"

start_pane 25 "'$VAPRIX' VAPRWORK VAPRWORK VAPRWORK 1023 0 12 0 > wall.txt; echo EXIT=\$?"
wait_for "EXIT=" 30 || fail "the batch run did not return by itself"
wait_for "EXIT=0" 1 || fail "the batch run ended with another status"

cd "$WORK" || exit 1
# the screen diagrams went to PNG files; the second run numbers its own from 1 again
rm -f diagram-*.png
"$VAPRIX" VAPRWORK VAPRWORK VAPRWORK 1023 0 12 0 < /dev/null > expected.txt 2>/dev/null
[ -s wall.txt ] || fail "wall.txt is empty"
cmp -s wall.txt expected.txt || { diff expected.txt wall.txt | head -20; fail "wall.txt differs from the run without a keyboard"; }
# the summary's closing rule, followed only by the notes of the diagrams drawn after it
grep -v '^Diagram written to ' wall.txt | tail -n 1 | grep -qx '_\{79\}' ||
    fail "wall.txt does not end with the summary's closing rule"
grep -q '^  1 12  3  365.0 ' wall.txt || fail "the summary's last step is missing"
echo "ok: $(wc -l < wall.txt) lines"
