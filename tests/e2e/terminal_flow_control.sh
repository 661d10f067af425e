#!/usr/bin/env bash
# Ctrl+S and Ctrl+Q are keys like any other in the menus, not the terminal's
# flow control: after Ctrl+S the menu still answers. And a terminal whose
# output is stopped all the same (flow control turned on from outside, then
# Ctrl+S) does not keep a kill from ending VAPRIX: the handler that puts the
# terminal back never waits on it.
set -u
VAPRIX=$1
SOURCE_DIR=$3
source "$SOURCE_DIR/tests/e2e/tmux_support.bash"

start_pane 25 "'$VAPRIX'; echo EXIT=\$?"
wait_for "version 3.0" || fail "no title screen"
keys C-s
keys F10
wait_for "End VAPRIX?" 3 || fail "after Ctrl+S the menu does not answer F10"
keys C-q
keys F1
wait_for "version 3.0" || fail "no title screen after the quit question"

vaprix_pid=$(ps -o pid= --ppid "$(T display -p -t 0 '#{pane_pid}')" | tr -d ' ')
[ -n "$vaprix_pid" ] || fail "VAPRIX is not running in the pane"
stty -F "$(T display -p -t 0 '#{pane_tty}')" ixon || exit 77
keys C-s
kill -TERM "$vaprix_pid"
for ((i = 0; i < 30; i++)); do
    kill -0 "$vaprix_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$vaprix_pid" 2>/dev/null && { T send-keys -t 0 C-q; fail "kill does not end VAPRIX while the terminal is stopped"; }
keys C-q
wait_for "EXIT=143" || fail "the status does not tell the signal"
echo "ok"
