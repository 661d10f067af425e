#!/usr/bin/env bash
# A save into a folder that may not be written: F1's save names the file and
# why on line 19, and after F5's failed save the title screen still names
# the boundary-conditions file it had, which is there.
set -u
VAPRIX=$1
SOURCE_DIR=$3
source "$SOURCE_DIR/tests/e2e/tmux_support.bash"

# Permissions do not bind root: root runs the program as nobody.
chmod 755 "$WORK"
chmod 644 "$WORK"/*
if [ "$(id -u)" = 0 ]; then
    as_other="setpriv --reuid=65534 --regid=65534 --clear-groups"
    $as_other true 2>/dev/null || exit 77
    # nobody must also read the program's data files: in a checkout below a
    # private folder (mktemp -d) it cannot, and there is nothing to try
    $as_other cat "$SOURCE_DIR/data/VAPRMADB.TXT" >/dev/null 2>&1 || exit 77
else
    as_other=""
    chmod 555 "$WORK"
    trap 'chmod 755 "$WORK"; T kill-server >/dev/null 2>&1; rm -rf "$WORK"' EXIT
fi

start_pane 25 "TERM=xterm $as_other '$VAPRIX'"
wait_for "version 3.0" || fail "no title screen"

# F1: the construction, a thickness changed, saved under its name
keys F1
wait_for "Construction files" || fail "no grid of construction files"
keys Enter
wait_for "LA  1" || fail "no construction table"
keys Down Down Right Enter
keys "0.2" Enter Escape
wait_for "Name of the construction file" || fail "no name question"
keys Enter
wait_for "File cannot be created: VAPRWORK.WAL (Permission denied)" || fail "the failed save does not say which file and why"
expect_at 19 1 "File cannot be created: VAPRWORK.WAL (Permission denied)"
keys Space
wait_for "With both surfaces" || fail "no construction report after the failed save"
keys Space
wait_for "version 3.0" || fail "no title screen after F1"

# F5: the proposed name cannot be made either
keys F5
wait_for "CL 12" || fail "no generated table"
keys Escape
wait_for "Name of the boundary file" || fail "no name question"
keys Enter
wait_for "File cannot be created: BEN90C3.BOC (Permission denied)" || fail "the failed save does not say why"
keys Space
wait_for "version 3.0" || fail "no title screen after F5"
expect_at 13 50 "VAPRWORK.BOC"
[ -f "$WORK/BEN90C3.BOC" ] && fail "a file was written into the folder"
keys F10
keys F10
echo ok
