#!/usr/bin/env bash
# F1 in the real program: the new-file entry, a two-layer construction typed
# in (materials from the delivered catalogue), saved, run with F8; the file on
# disk holds what was typed.
set -u
VAPRIX=$1
SOURCE_DIR=$3
source "$SOURCE_DIR/tests/e2e/tmux_support.bash"
# every step waits for its question, so keys need no pause of their own
send() { T send-keys -t 0 "$@"; }

# the run shows report 1 only
printf 'AD 3\r\nPR 6\r\nFF 0\r\nSI   1\r\nPI   0\r\nD1 \r\nD2 \r\nD3 \r\nD4 \r\n' > "$WORK/VAPRWORK.PRM"
start_pane 25 "TERM=xterm '$VAPRIX'"
wait_for "version 3.0" || fail "no title screen"

send F1
wait_for "*NEW" || fail "no file grid"
send Right Enter
wait_for "Name of the construction file" || fail "no name question"
send T W O Enter
wait_for "New construction file" || fail "no create question"
send Enter
wait_for "Comment line" || fail "no comment question"
send -l "Two layers"
send Enter Enter Enter Enter          # comment; left surface as offered
wait_for "Layer name" || fail "no layer name question"
send -l "Brick 1800"
send Enter
wait_for "Thickness d" || fail "no thickness question for the brick"
send 0 . 2 4 Enter
wait_for "after layer  1" || fail "no insert question"
send Enter
wait_for "Layer name" || fail "no second layer name question"
send -l "Rock wool 035"
send Enter
wait_for "Thickness d" || fail "no thickness question for the wool"
send 0 . 1 Enter
wait_for "after layer  2" || fail "no second insert question"
send n Enter
wait_for "Name of the right surface" || fail "no right surface"
expect_at 6 1 "LA  1     Brick 1800  0.2400   0.810   0.296     10.0   2.4000   1  50  200   0"
expect_at 7 1 "LA  2  Rock wool 035  0.1000   0.035   2.857      1.0   0.1000   0   -    -   -"
expect_at 1 60 "k =    0.30 W/m2K"
send Enter Enter Enter
wait_for "Name of the construction file" || fail "no save question"
screen_line 20 | grep -q '^TWO *$' || fail "the save name is not offered"
send Enter
wait_for "k = 0.301 W/m2K" || fail "no report 1 after saving"
send Enter
wait_for "version 3.0" || fail "no title screen after the editor"
expect_at 12 50 "TWO.WAL"

send F8
wait_for "Rock wool 035" || fail "the run shows no construction report"
screen_text | grep -q "TWO.WAL" || fail "the run's report names another file"
# heading and report fill more than a screen: the first key shows the rest
screen_line 25 | grep -q "Press any key for the next page." || fail "no wait for the next page"
send Enter
wait_for "With both surfaces" || fail "the rest of the report is not shown"
send Enter
wait_for "version 3.0" || fail "no title screen after the run"
send F10
send F10

expected=$(printf '%s\n' \
    "C1      Two layers" \
    "BL        Exterior      23.0  0.001400" \
    "LA      Brick 1800    0.2400    0.8100       10.0 1    50.0   200.0     0.0" \
    "LA   Rock wool 035    0.1000    0.0350        1.0 0.0E+00 -1000 -1000 -1000" \
    "BR        Interior       8.0  0.008400")
[ "$(tr -d '\r' < "$WORK/TWO.WAL")" = "$expected" ] || { echo "FAIL: TWO.WAL:"; cat -A "$WORK/TWO.WAL"; exit 1; }
echo ok
