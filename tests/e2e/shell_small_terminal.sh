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

# 40 x 10: the message broken between words, the sizes whole, nothing cut off
T kill-server >/dev/null 2>&1
for ((try = 0; try < 20; try++)); do
    T new-session -d -x 40 -y 10 -c "$WORK" "$run; sleep 120" 2>/dev/null && break
    sleep 0.2
done
wait_for "80 x 25; this one has 40 x 10." || fail "the size message does not fit 40 columns"
screen_line 1 | grep -qx "This program needs a terminal of" || fail "the first line is not broken at a blank"
screen_text | grep -qx "Esc to quit." || fail "the way out is cut off"
keys Escape
wait_for "EXIT=" || fail "Esc does not quit the size wait at 40 x 10"
echo "ok"
