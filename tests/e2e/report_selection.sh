#!/usr/bin/env bash
# F4 in the real program: 5 typed as the screen mask shows the screen flags
# of reports 1 and 3 set and the others clear, and F8 then shows only those
# two reports: the construction and the summary table.
set -u
VAPRIX=$1
SOURCE_DIR=$3
source "$SOURCE_DIR/tests/e2e/tmux_support.bash"

parameters=$(cat "$WORK/VAPRWORK.PRM")
start_pane 25 "TERM=xterm '$VAPRIX'"
wait_for "version 3.0" || fail "no title screen"
expect_at 15 50 "423"

keys F4
wait_for "Screen report mask" || fail "no report selection"
expect_at 16 34 " 423"
keys Enter
wait_for "Mask (report n" || fail "no mask question"
keys 5 Delete Delete Enter
for _ in $(seq 50); do [ "$(screen_line 16 | cut -c34-37)" = "   5" ] && break; sleep 0.1; done
expect_at 16 34 "   5"
flags=""
for row in 5 6 7 8 9 10 11 12 13; do flags+=$(screen_line $row | cut -c37); done
[ "$flags" = "101000000" ] || fail "screen flags 1 to 9 show '$flags'"
keys Escape
wait_for "version 3.0" || fail "no title screen after leaving"
expect_at 15 50 "  5"

keys F8
wait_paging "Lime plaster" || fail "report 1 (construction) not shown"
page_to_end
keys Enter
for _ in $(seq 50); do screen_text | grep -qE '^  1 +[0-9]+ +[0-9] +[0-9]+\.[0-9]' && break; sleep 0.1; done
screen_text | grep -qE '^  1 +[0-9]+ +[0-9] +[0-9]+\.[0-9]' || fail "report 3 (summary) not shown after report 1"
screen_text | grep -qE '^CL 12' && fail "report 2 (boundary conditions) shown"
screen_text | grep -qE '\(October\) +[^ ]+ +1$' && fail "report 4 (profile table) shown"
for _ in 1 2 3; do
    screen_line 2 | grep -qF "VAPRIX" && screen_line 3 | grep -qF "version 3.0" && break
    keys Enter
    sleep 0.3
done
wait_for "version 3.0" || fail "no title screen after the run"
[ "$(cat "$WORK/VAPRWORK.PRM")" = "$parameters" ] || fail "the parameter file changed"
[ ! -e "$WORK/diagram-0001.png" ] || fail "a diagram was drawn"
keys F10
keys F10
echo ok
