#!/bin/bash
# Ctrl+C in the middle of VAPRINST ends it at once: status 130, the old
# parameter file unchanged, nothing left beside it, the terminal given back.
# Arguments: vaprix path, vaprinst path, source dir. Exit 77: no tmux here.
set -u
vaprinst=$(realpath "$2")
command -v tmux >/dev/null || exit 77

work=$(mktemp -d)
trap 'tmux -S "$work/tmux.sock" kill-server 2>/dev/null; rm -rf "$work"' EXIT
cd "$work"
mkdir inst
printf 'AD 2\r\nPR 1\r\nFF 0\r\nSI   5\r\nPI   0\r\nD1 \r\nD2 \r\nD3 \r\nD4 \r\n' > inst/VAPRWORK.PRM
cp inst/VAPRWORK.PRM old.prm
: > inst/VAPRMADB.TXT
printf 'set -g status off\n' > tmux.conf

t() { tmux -S "$work/tmux.sock" "$@"; }
screen() { t capture-pane -p -t inst; }
fail() { echo "FAIL: $*"; echo "--- screen:"; screen; exit 1; }
await() {
    for _ in $(seq 300); do
        screen | grep -qF -- "$1" && return 0
        sleep 0.1
    done
    fail "screen never showed: $1"
}

# The shell in the pane outlives the Ctrl+C (its trap), records the status
# and shows a mark once vaprinst has given the terminal back.
t -f tmux.conf new-session -d -s inst -x 80 -y 25 \
    "trap : INT; cd '$work/inst' && stty -g > '$work/before.stty' && '$vaprinst'; echo \$? > '$work/status'; stty -g > '$work/after.stty'; echo TERMINAL-BACK; sleep 30"

await "1. in order to be compatible with the graphical adapter installed"
t send-keys -t inst 4 Enter 8 Enter 1 Enter 0 Enter 0 Enter
await "6. in order to set the default VAPRMADB.TXT directory"
t send-keys -t inst Enter
await "7. in order to set the default VAPRWORK.BOC directory"
t send-keys -t inst some/where
t send-keys -t inst C-c

for _ in $(seq 300); do [ -s status ] && break; sleep 0.1; done
[ -s status ] || fail "vaprinst did not end on Ctrl+C"
[ "$(cat status)" = 130 ] || fail "exit status $(cat status)"
cmp -s old.prm inst/VAPRWORK.PRM || fail "the parameter file changed"
[ "$(ls inst)" = "$(printf 'VAPRMADB.TXT\nVAPRWORK.PRM')" ] || fail "files left: $(ls inst)"
await "TERMINAL-BACK"
cmp -s before.stty after.stty || fail "terminal settings not restored"
screen | grep -qF "This program will install VAPRIX" && fail "the installer's screen is still shown"
echo "vaprinst: Ctrl+C left the old parameter file"
