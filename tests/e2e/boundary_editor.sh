#!/usr/bin/env bash
# F2 in the real program: open the demo's boundary conditions, change t1 of
# the first period, leave and keep the name; the file on disk holds the new
# value and every other line as it was.
set -u
VAPRIX=$1
SOURCE_DIR=$3
source "$SOURCE_DIR/tests/e2e/tmux_support.bash"

before=$(cat "$WORK/VAPRWORK.BOC")
start_pane 25 "TERM=xterm '$VAPRIX'"
wait_for "version 3.0" || fail "no title screen"

keys F2
wait_for "*NEW" || fail "no file grid"
expect_at 1 1 "VAPRWORK"
keys Enter
wait_for "CL 12" || fail "no boundary-conditions table"
expect_at 7 1 "CL  1        October   31.00     9.0    84.0     964"
keys Down Down Down Right Right Enter
wait_for "Air temperature side 1" || fail "no temperature question"
screen_line 20 | grep -q '^9 *$' || fail "the question is not prefilled with 9"
keys 1 2 Enter
# the vapour pressure follows the temperature at the same relative humidity
expect_at 7 1 "CL  1        October   31.00    12.0    84.0    1178"
keys Escape
wait_for "VAPRWORK" || fail "no name question"
keys Enter
wait_for "version 3.0" || fail "no title screen after leaving"

after=$(cat "$WORK/VAPRWORK.BOC")
line4=$(sed -n 4p "$WORK/VAPRWORK.BOC" | tr -d '\r')
[ "$line4" = "BC         October   31.0000    12.0    1178    20.0    1169" ] || fail "saved line: '$line4'"
diff <(echo "$before" | sed 4d) <(echo "$after" | sed 4d) > /dev/null || fail "other lines changed"
keys F10
keys F10
echo ok
