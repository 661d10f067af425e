#!/usr/bin/env bash
# F3 in the real program: open the demo's report heading, change its first
# line (heading line 3), leave and keep the name; the file on disk holds the
# new line and the other five as they were.
set -u
VAPRIX=$1
SOURCE_DIR=$3
source "$SOURCE_DIR/tests/e2e/tmux_support.bash"

before=$(cat "$WORK/VAPRWORK.PRT")
start_pane 25 "TERM=xterm '$VAPRIX'"
wait_for "version 3.0" || fail "no title screen"

keys F3
wait_for "*NEW" || fail "no file grid"
expect_at 1 1 "VAPRWORK"
keys Enter
wait_for "Demonstration project" || fail "no heading"
expect_at 1 1 "_______________________________________________________________________________"
expect_at 5 1 "Demonstration project: external wall of a dwelling"
expect_at 11 1 "_______________________________________________________________________________"
keys Enter
wait_for "Heading line" || fail "no heading-line question"
screen_line 20 | grep -q '^Demonstration project' || fail "the question is not prefilled"
keys "Test wall 7" Delete Delete Delete Delete Delete Delete Delete Delete Delete Delete Enter
wait_for "Test wall 7:" || fail "the changed line is not shown"
expect_at 5 1 "Test wall 7: external wall of a dwelling"
keys Escape
wait_for "Name of the report heading file" || fail "no name question"
screen_line 20 | grep -q "^VAPRWORK *$" || fail "the name question is not prefilled with VAPRWORK"
keys Enter
wait_for "version 3.0" || fail "no title screen after leaving"
expect_at 14 50 "VAPRWORK.PRT"

line1=$(sed -n 1p "$WORK/VAPRWORK.PRT" | tr -d '\r')
[ "$line1" = "Test wall 7: external wall of a dwelling" ] || fail "saved line: '$line1'"
[ "$(wc -l < "$WORK/VAPRWORK.PRT")" = 6 ] || fail "the file does not hold six lines"
diff <(echo "$before" | sed 1d) <(sed 1d "$WORK/VAPRWORK.PRT") > /dev/null || fail "other lines changed"
keys F10
keys F10
echo ok
