#!/usr/bin/env bash
# Two VAPRIX in one folder edit the same construction: the first saves its
# change; the second, on saving, is asked whether to replace the file that
# was changed since it read it, and "n" leaves the first one's change.
set -u
VAPRIX=$1
SOURCE_DIR=$3
source "$SOURCE_DIR/tests/e2e/tmux_support.bash"

start_pane 25 "TERM=xterm '$VAPRIX'"
T new-window -d -c "$WORK" "TERM=xterm '$VAPRIX'; sleep 120"
# the second program's window
second_text() { T capture-pane -p -t :1; }
second_keys() { T send-keys -t :1 "$@"; sleep 0.3; }
second_wait() {
    for ((i = 0; i < 100; i++)); do
        second_text 2>/dev/null | grep -qF -- "$1" && return 0
        sleep 0.1
    done
    echo "FAIL: $2"; echo "---- second screen ----"; second_text; exit 1
}

wait_for "version 3.0" || fail "no title screen"
second_wait "version 3.0" "no title screen in the second"

# both open VAPRWORK.WAL
keys F1
wait_for "Construction files" || fail "no grid"
keys Enter
wait_for "LA  1" || fail "no construction table"
second_keys F1
second_wait "Construction files" "no grid in the second"
second_keys Enter
second_wait "LA  1" "no construction table in the second"

# the first: d of layer 1 from 0.115 to 0.215, saved
keys Down Down Right Enter
keys "0.2" Enter Escape
wait_for "Name of the construction file" || fail "no name question"
keys Enter
wait_for "With both surfaces" || fail "no report after the save"
grep -q "^LA  *Clinker 2000  *0\.215" "$WORK/VAPRWORK.WAL" || fail "the first change was not saved"

# the second: to 0.315, and asked before it replaces the first one's file
second_keys Down Down Right Enter
second_keys "0.3" Enter Escape
second_wait "Name of the construction file" "no name question in the second"
second_keys Enter
second_wait "VAPRWORK.WAL was changed by someone else since it was read. Replace it?" \
    "the second was not asked before replacing the file"
[ "$(second_text | sed -n 20p | sed 's/ *$//')" = "Yes" ] || { second_text; fail "Yes is not offered"; }
second_keys n Enter
second_wait "Not saved: VAPRWORK.WAL (changed by someone else since it was read)" "no word that it was not saved"
grep -q "^LA  *Clinker 2000  *0\.215" "$WORK/VAPRWORK.WAL" || fail "the first change was undone"
grep -q "Clinker 2000  *0\.315" "$WORK/VAPRWORK.WAL" && fail "the second change was written"
echo ok
