#!/usr/bin/env bash
# Without TERM the terminal cannot be used: VAPRIX says so, goes on with plain
# lines in the same terminal and ends with status 0 after F10 F10, and a
# sanitizer build finds nothing to report on that way.
set -u
VAPRIX=$1
SOURCE_DIR=$3
source "$SOURCE_DIR/tests/e2e/tmux_support.bash"

start_pane 25 "env -u TERM '$VAPRIX' 2> errors.txt; echo EXIT=\$?"
wait_for "version 3.0" || fail "no title screen in plain output"
keys F10
keys F10
wait_for "EXIT=" || fail "F10 F10 does not end the program"
grep -q "EXIT=0" <(screen_text) || { cat "$WORK/errors.txt"; fail "status is not 0"; }
grep -q "the terminal cannot be used (check TERM); plain output is used" "$WORK/errors.txt" ||
    { cat "$WORK/errors.txt"; fail "no word about the terminal"; }
grep -q "Sanitizer" "$WORK/errors.txt" && { cat "$WORK/errors.txt"; fail "a sanitizer report"; }
echo "ok"
