#!/usr/bin/env bash
# VAPRIX in a terminal of 80 x 24 that does not grow by itself: it says what
# it needs and has, starts once the terminal is enlarged, and Esc quits it
# with a non-zero status.
set -u
VAPRIX=$1
SOURCE_DIR=$3
source "$SOURCE_DIR/tests/e2e/tmux_support.bash"

run="'$VAPRIX'; echo EXIT=\$?"

start_pane 24 "$run"
wait_for "needs a terminal of 80 x 25; this one has 80 x 24" || fail "no size message"
T resize-window -t 0 -x 80 -y 25
wait_for "version 3.0" 5 || fail "does not start after the terminal grew"
expect_at 2 25 "          VAPRIX"
keys F10
keys F10
wait_for "EXIT=0" || fail "F10 F10 after growing does not end with status 0"

start_pane 24 "$run"
wait_for "this one has 80 x 24" || fail "no size message (second start)"
keys Escape
wait_for "EXIT=" || fail "Esc does not quit the size wait"
screen_text | grep -q "EXIT=0" && fail "Esc in the size wait ends with status 0"
echo "ok"
