#!/usr/bin/env bash
# VAPRIX in a terminal of 80 x 25: the title screen at its columns, the
# menu keys, the quit confirmation, exit status 0 and the terminal as it was.
set -u
VAPRIX=$1
SOURCE_DIR=$3
source "$SOURCE_DIR/tests/e2e/tmux_support.bash"

# the shell in the pane outlives a Ctrl+C that ends VAPRIX
run="trap 'true' INT; stty -g > before.stty; echo BEFORE-VAPRIX; '$VAPRIX'; echo EXIT=\$?; stty -g > after.stty"

start_pane 25 "$run"
wait_for "version 3.0" || fail "no title screen"
expect_at 2 25 "          VAPRIX"
expect_at 3 25 "        version 3.0"
expect_at 12 15 "Construction file:"
expect_at 12 50 "VAPRWORK.WAL"
expect_at 13 50 "VAPRWORK.BOC"
expect_at 14 50 "VAPRWORK.PRT"
expect_at 15 50 "423"
expect_at 16 50 "  0"
for l in 12 13 14 15 16; do
    [ -z "$(screen_line $l | cut -c1-14 | tr -d ' ')" ] || fail "line $l has text before column 15"
    [ "$(screen_line $l | cut -c15)" != " " ] || fail "line $l has no label at column 15"
done
expect_at 22 1 "Con-"
expect_at 22 73 "End"

# F6 is not accepted; a letter and an arrow neither
keys F6
keys x Down
screen_text | grep -qF "End VAPRIX?" && fail "F6, x or Down was taken"
expect_at 2 25 "          VAPRIX"

# F10, then another function key: back to the menu
keys F10
wait_for "End VAPRIX?" || fail "F10 shows no quit question"
expect_at 1 1 "End VAPRIX?"
keys F1
wait_for "version 3.0" || fail "F1 after F10 does not return to the menu"

# F10 F10 ends with status 0 and the terminal as it was
keys F10
keys F10
wait_for "EXIT=0" || fail "F10 F10 does not end with status 0"
wait_for "BEFORE-VAPRIX" || fail "the screen before VAPRIX is not back"
# the farewell line stays, once, on the terminal's own screen after the restore
[ "$(screen_text | grep -A1 -F 'BEFORE-VAPRIX' | tail -1)" = "VAPRIX has ended." ] ||
    fail "the farewell line is not on the restored screen"
[ "$(screen_text | grep -cF 'VAPRIX has ended.')" -eq 1 ] || fail "the farewell line is not there once"
sleep 0.3
cmp -s "$WORK/before.stty" "$WORK/after.stty" || fail "terminal settings not restored"

# Alt+0 stands in for F10
start_pane 25 "$run"
wait_for "version 3.0" || fail "no title screen (second start)"
keys M-0
wait_for "End VAPRIX?" || fail "Alt+0 shows no quit question"
keys M-0
wait_for "EXIT=0" || fail "Alt+0 Alt+0 does not end with status 0"
sleep 0.3
cmp -s "$WORK/before.stty" "$WORK/after.stty" || fail "terminal settings not restored after Alt+0"

# Ctrl+C ends the program with the terminal restored
start_pane 25 "$run"
wait_for "version 3.0" || fail "no title screen (third start)"
keys C-c
wait_for "EXIT=130" || fail "Ctrl+C does not end the program"
sleep 0.3
cmp -s "$WORK/before.stty" "$WORK/after.stty" || fail "terminal settings not restored after Ctrl+C"
echo "ok"
