#!/usr/bin/env bash
# The README's batch example typed in a terminal, with the reports going to a
# file: nobody can see the screen reports, so none waits for a key; the run
# returns by itself with status 0 and the file holds the whole output, the
# same as a run given no keyboard at all.
set -u
VAPRIX=$1
SOURCE_DIR=$3
source "$SOURCE_DIR/tests/e2e/tmux_support.bash"

start_pane 25 "'$VAPRIX' VAPRWORK VAPRWORK VAPRWORK 511 0 12 0 > wall.txt; echo EXIT=\$?"
wait_for "EXIT=" 30 || fail "the batch run did not return by itself"
wait_for "EXIT=0" 1 || fail "the batch run ended with another status"

# the same run in a fresh copy of the project, so that its diagram files get the same names
cd "$WORK" || exit 1
bash "$SOURCE_DIR/tests/e2e/copy_demo.bash" "$SOURCE_DIR" again
(cd again && "$VAPRIX" VAPRWORK VAPRWORK VAPRWORK 511 0 12 0 < /dev/null > ../expected.txt 2>/dev/null)
[ -s wall.txt ] || fail "wall.txt is empty"
cmp -s wall.txt expected.txt || { diff expected.txt wall.txt | head -20; fail "wall.txt differs from the run without a keyboard"; }
grep -q '^  1 12  3  365.0 ' wall.txt || fail "the summary's last step is missing"
grep -A1 '^Construction dries out each year$' wall.txt | tail -n 1 | grep -qx '_\{79\}' ||
    fail "the summary has no assessment before its closing rule"
[ "$(grep -c '^Diagram written to ' wall.txt)" -eq "$(ls diagram-*.png | wc -l)" ] ||
    fail "the diagrams are not all named in wall.txt"
echo "ok: $(wc -l < wall.txt) lines"
