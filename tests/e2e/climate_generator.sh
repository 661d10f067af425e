#!/usr/bin/env bash
# F5 in the real program: an indoor law that gives a month a temperature the
# table does not take is refused; the defaults accepted and the proposed name
# kept give a boundary-conditions file of twelve months (February of 28.25 days,
# one year, one step a period), which the title screen names and which a
# batch run takes.
set -u
VAPRIX=$1
SOURCE_DIR=$3
source "$SOURCE_DIR/tests/e2e/tmux_support.bash"

start_pane 25 "TERM=xterm '$VAPRIX'"
wait_for "version 3.0" || fail "no title screen"

keys F5
wait_for "CL 12" || fail "no generated table"
expect_at 1 1 "Boundary file:      BeN90C3"
expect_at 2 21 "Berlin orient. N  incl.  90 factor 1.0 indoor  3"
expect_at 8 1 "CL  2       February   28.25"
expect_at 22 1 "Outdoor"
# an indoor law too warm in June is refused, naming the month, and edited again
keys F3
wait_for "Indoor temperature" || fail "no indoor temperature law question"
keys Delete Delete Delete Delete Delete Delete Delete Delete Delete Delete Delete Delete "20 4" Enter
wait_for "June: temp 2 86.8 is above 80.1" || fail "the law too warm in June was not refused"
expect_at 19 40 "June: temp 2 86.8 is above 80.1"
keys Home "20 0" Enter
wait_for "Indoor climate class" || fail "no class question after a law that holds"
keys Enter Enter
wait_for "CL 12" || fail "no table after the indoor climate"
expect_at 12 53 "    20.0"
keys Escape
wait_for "Name of the boundary file" || fail "no name question"
screen_line 20 | grep -q "^BeN90C3 *$" || fail "the proposed name is not offered"
keys Enter
wait_for "version 3.0" || fail "no title screen after leaving"
expect_at 13 50 "BEN90C3.BOC"

file="$WORK/BEN90C3.BOC"
[ -f "$file" ] || fail "BEN90C3.BOC not written"
[ "$(grep -c '^BC ' "$file")" = 12 ] || fail "not twelve months"
grep -q $'^NC   1\r$' "$file" || fail "NC is not 1"
grep -q $'^NS   1\r$' "$file" || fail "NS is not 1"
grep -q '^BC        February   28.2500 ' "$file" || fail "February is not 28.25 days"
keys F10
keys F10

(cd "$WORK" && "$VAPRIX" VAPRWORK BEN90C3 VAPRWORK 2 0 12 0 < /dev/null > run.txt 2> run.err)
status=$?
[ "$status" = 0 ] || { cat "$WORK/run.err"; fail "the batch run refused the file (status $status)"; }
grep -q "December" "$WORK/run.txt" || fail "the batch run did not report the twelve months"
echo ok
