#!/usr/bin/env bash
# The terminal grows one line too small in the middle of an editor: VAPRIX
# waits for it to grow again (saying so, not "to start"), takes no key
# meanwhile (Esc neither ends the program nor leaves the editor), draws the
# screen whole again once it is large enough, and the change made before is
# saved as usual. At the printer message a too-small terminal is waited
# for in the same way.
set -u
VAPRIX=$1
SOURCE_DIR=$3
source "$SOURCE_DIR/tests/e2e/tmux_support.bash"

start_pane 25 "'$VAPRIX'; echo EXIT=\$?"
wait_for "version 3.0" || fail "no title screen"
keys F1
wait_for "*NEW" || fail "no file grid"
keys Enter
wait_for "LA  1   Clinker 2000  0.1150" || fail "no construction table"
keys Down
keys Down
keys Right
keys Enter
wait_for "Thickness d" || fail "no thickness question"
keys 0 . 2 0 0 Enter
wait_for "LA  1   Clinker 2000  0.2000" || fail "the thickness did not change"
before=$(screen_text)

T resize-window -t 0 -x 80 -y 24
wait_for "this one has 80 x 24" 5 || fail "no size message"
keys Escape
keys Escape
keys F10
sleep 0.5
screen_text | grep -q "EXIT=" && fail "a key in the size wait ended the program"
screen_text | grep -q "to start" && fail "the wait in a session speaks of starting"
wait_for "Enlarge the window to go on" 1 || fail "the message does not say the session goes on"

T resize-window -t 0 -x 80 -y 25
wait_for "Construction file:" 5 || fail "the editor is not back after the terminal grew"
sleep 0.3
[ "$(screen_text)" = "$before" ] || { echo "---- before ----"; echo "$before"; fail "the screen is not drawn whole again"; }

keys Escape
wait_for "Name of the construction file" || fail "Esc does not leave the editor after the wait"
keys Enter
wait_for "k = " || fail "no report after saving"
keys Enter
wait_for "version 3.0" || fail "no title screen after the editor"
keys F10
keys F10
wait_for "EXIT=0" || fail "the session did not end with status 0"
grep -q "^LA *Clinker 2000 *0\.2000 " "$WORK/VAPRWORK.WAL" || { cat "$WORK/VAPRWORK.WAL"; fail "the change is not saved"; }

# At the printer message (a printer command that takes nothing) the same:
# a terminal too small to show line 21 is waited for, saying so, Esc there
# gives nothing up, and once it is large enough the message is back.
printf 'AD 3\r\nPR 6\r\nFF 1\r\nSI   0\r\nPI   3\r\nD1 \r\nD2 \r\nD3 \r\nD4 \r\n' > "$WORK/VAPRWORK.PRM"
start_pane 25 "VAPRIX_PRINTER='|sleep 60' '$VAPRIX'; echo EXIT=\$?"
wait_for "version 3.0" || fail "printer: no title screen"
keys F8
wait_for "Printer not active! Please Correct" 5 || fail "printer: no printer message"
T resize-window -t 0 -x 80 -y 20
wait_for "this one has 80 x 20" 5 || fail "printer: no size message at the printer message"
keys Escape
sleep 1.5
wait_for "Enlarge the window to go on" 1 || fail "printer: Esc in the size wait gave the printout up"
T resize-window -t 0 -x 80 -y 25
wait_for "Printer not active! Please Correct" 5 || fail "printer: the printer message is not back"
[ "$(screen_line 21)" = "Printer not active! Please Correct" ] || fail "printer: the message is not on line 21"
keys Escape
wait_for "version 3.0" 5 || fail "printer: Esc does not give the printout up once the terminal is large enough"
echo "ok"
