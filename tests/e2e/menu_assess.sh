#!/usr/bin/env bash
# F9 on the demo in the real program at 80 x 25: the assessment screen, a
# layer made not absorbing and a density typed (a refused one first), the
# save on leaving, the report heading and the four reports on the screen,
# then the three Glaser diagrams as PNG files, each until a key, and the
# title screen again; the file on disk holds what was typed.
# Arguments: vaprix path, vaprinst path, source dir. Exit 77: no tmux here.
set -u
VAPRIX=$1
SOURCE_DIR=$3
source "$SOURCE_DIR/tests/e2e/tmux_support.bash"
send() { T send-keys -t 0 "$@"; }
# wait_at LINE COLUMN TEXT: until TEXT stands there, for a few seconds
wait_at() {
    for ((i = 0; i < 50; i++)); do
        [ "$(screen_line "$1" | cut -c"$2"-$(( $2 + ${#3} - 1 )))" = "$3" ] && return 0
        sleep 0.1
    done
    expect_at "$@"
}

# the demo's selection: report 3 on the screen, report 5 nowhere
printf 'AD 3\r\nPR 6\r\nFF 0\r\nSI 423\r\nPI   0\r\nD1 \r\nD2 \r\nD3 \r\nD4 \r\n' > "$WORK/VAPRWORK.PRM"
start_pane 25 "VAPRIX_GRAPHICS=png TERM=xterm '$VAPRIX'; echo EXIT=\$?"
wait_for "version 3.0" || fail "no title screen"
expect_at 22 65 "Assess-"
expect_at 25 65 "ards"

send F9
wait_for "Glaser diagrams" || fail "F9 shows no assessment screen"
expect_at 1 1 "Construction file:  VAPRWORK.WAL"
expect_at 2 1 "DIN 4108-3 yes  EN ISO 13788 yes  DIN 4108-2 yes  Glaser diagrams yes"
expect_at 3 1 "Indoor side IN        - as taken: 2, the warmer side of period 4 (January)"
expect_at 4 1 "Element kind EK     WALL                wall"
expect_at 7 1 "  2    Rock wool 035  0.0800   0.0800   0      -    (no)     -         -"
expect_at 18 1 "Enter changes, Del clears"
expect_at 22 73 "End"
[ "$(screen_line 19 | tr -d ' ')" = "" ] || fail "line 19 is not free for the questions"

# layer 2 not absorbing, set
send Down Down Down Down Right Enter
wait_for "Absorbing CA" || fail "no question for CA"
send 0 Enter
wait_at 7 51 "    no"
# layer 3's density: 0.5 is refused at column 40 of line 19, then corrected
send Down Right Right Enter
wait_for "Dry density RHO" || fail "no question for RHO"
send 0 . 5 Enter
wait_for "Value too small" || fail "a density below 1 is taken"
expect_at 19 40 "Value too small"
send 1 2 0 0 Enter
wait_at 8 65 "    1200"

send Escape
wait_for "Name of the construction file" || fail "no save question on leaving"
send Enter
wait_paging "Verdict DIN 4108-3:2018-10: FAILS" || fail "no DIN 4108-3 report"
page_to_end
screen_text | grep -qF "Verdict EN ISO" && fail "the next report came before a key"
send Enter
wait_paging "Verdict EN ISO 13788:2012 surface: MEETS" || fail "no surface report"
page_to_end
send Enter
wait_paging "Verdict EN ISO 13788:2012 interstitial:" || fail "no interstitial report"
page_to_end
send Enter
wait_paging "Verdict DIN 4108-2:2013-02: MEETS" || fail "no DIN 4108-2 report"
page_to_end
send Enter
for n in 1 2 3; do
    wait_for "diagram-000$n.png" || fail "Glaser diagram $n was not written"
    expect_at 1 1 "Diagram written to ./diagram-000$n.png"
    [ -s "$WORK/diagram-000$n.png" ] || fail "no file diagram-000$n.png"
    send Enter
done
wait_for "version 3.0" || fail "no title screen after the diagrams"
[ -e "$WORK/diagram-0004.png" ] && fail "a fourth diagram"

grep -q $'^LX CA 0\r$' "$WORK/VAPRWORK.WAL" || fail "CA 0 is not in the file"
grep -q $'^LX RHO 1200\r$' "$WORK/VAPRWORK.WAL" || fail "RHO 1200 is not in the file"

send F10
send F10
wait_for "EXIT=0" || fail "no clean exit"
echo "menu assess: ok"
