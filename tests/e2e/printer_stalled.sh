#!/usr/bin/env bash
# A printer command that takes no input is a printer that is not ready: in
# the menus "Printer not active! Please Correct" on line 21 within seconds,
# for a report as for a diagram page, and Esc gives the printout up; at the
# end the command is not waited for and the lost printout is the run-time
# error. A batch run nobody can answer ends with the error naming the
# command after a few seconds.
set -u
VAPRIX=$1
SOURCE_DIR=$3
source "$SOURCE_DIR/tests/e2e/tmux_support.bash"
cd "$WORK" || exit 1

now_ms() { date +%s%3N; }
stalled='|sleep 30'

# the construction and boundary-conditions reports printed, nothing on the screen
printf 'AD 3\r\nPR 6\r\nFF 1\r\nSI   0\r\nPI   3\r\nD1 \r\nD2 \r\nD3 \r\nD4 \r\n' > VAPRWORK.PRM
start=$(now_ms)
VAPRIX_PRINTER="$stalled" timeout 25 "$VAPRIX" VAPRWORK VAPRWORK VAPRWORK 0 3 12 0 < /dev/null > out.txt 2> err.txt
status=$?
took=$(( $(now_ms) - start ))
[ $status -eq 101 ] || { cat err.txt; fail "batch run: status $status"; }
[ $took -lt 15000 ] || fail "batch run: took $took ms"
grep -qxF "Runtime error 101: write error: $stalled (printer not ready: the command takes no input)" err.txt ||
    { cat err.txt; fail "batch run: the error does not name the command and why"; }

for pi in 3 16; do   # two reports; a profile diagram
    printf 'AD 3\r\nPR 6\r\nFF 1\r\nSI   0\r\nPI %3d\r\nD1 \r\nD2 \r\nD3 \r\nD4 \r\n' "$pi" > VAPRWORK.PRM
    start_pane 25 "VAPRIX_PRINTER='$stalled' '$VAPRIX'; echo EXIT=\$?"
    wait_for "version 3.0" || fail "PI $pi: no title screen"
    keys F8
    wait_for "Printer not active! Please Correct" 5 || fail "PI $pi: no printer message"
    [ "$(screen_line 21)" = "Printer not active! Please Correct" ] || fail "PI $pi: the message is not on line 21"
    keys Escape
    wait_for "version 3.0" 5 || fail "PI $pi: Esc did not bring back the title screen"
    keys F10
    keys F10
    wait_for "EXIT=101" 10 || fail "PI $pi: the end does not report the lost printout"
    screen_text | tr -d '\n' | grep -qF "write error: $stalled (the command takes no input" ||
        fail "PI $pi: the end does not say why"
done
echo "ok"
