#!/bin/bash
# VAPRINST in a real 80 x 25 terminal, from its first dialogue to the
# parameter file it writes.
# Arguments: vaprix path, vaprinst path, source dir. Exit 77: no tmux here.
set -u
vaprinst=$(realpath "$2")
command -v tmux >/dev/null || exit 77

work=$(mktemp -d)
trap 'tmux -S "$work/tmux.sock" kill-server 2>/dev/null; rm -rf "$work"' EXIT
cd "$work"
mkdir -p inst/Data inst/walls
printf 'AD 1\r\nPR 4\r\nFF 0\r\nSI 423\r\nPI   0\r\nD1 \r\nD2 \r\nD3 \r\nD4 \r\n' > inst/VAPRWORK.PRM
: > inst/Data/VAPRMADB.TXT
: > inst/VAPRWORK.BOC
: > inst/Data/VAPRWORK.PRT
: > inst/walls/VAPRWORK.WAL
printf 'set -g status off\n' > tmux.conf

t() { tmux -S "$work/tmux.sock" "$@"; }
screen() { t capture-pane -p -t inst; }
fail() { echo "FAIL: $*"; echo "--- screen:"; screen; exit 1; }
# waits until the screen shows the text (a fixed string)
await() {
    for _ in $(seq 300); do
        screen | grep -qF -- "$1" && return 0
        sleep 0.1
    done
    fail "screen never showed: $1"
}
# line n of the screen, trailing blanks removed
line() { screen | sed -n "$1p" | sed 's/ *$//'; }

t -f tmux.conf new-session -d -s inst -x 80 -y 25 \
    "cd '$work/inst' && '$vaprinst'; echo \$? > '$work/status'; sleep 30"

await "1. in order to be compatible with the graphical adapter installed"
[ "$(line 1)" = "This program will install VAPRIX" ] || fail "line 1"
[ "$(line 3)" = "  Current value is  1" ] || fail "line 3"
[ "$(line 7)" = "        4 for Hercules Graphics adapter                      (720 x 348 pixels)" ] || fail "line 7"

# a value out of range is refused, then 3 is taken
t send-keys -t inst 9 Enter
await "The value has to be between    1 and    4"
t send-keys -t inst 3 Enter
await "2. in order to be compatible with the printer connected"
t send-keys -t inst 6 Enter
await "3. in order to allow automatic formfeeds after print-outs"
t send-keys -t inst 1 Enter
await "4. in order to set the default screen report index"
[ "$(line 3)" = "  Current value is  423" ] || fail "SI current value"
t send-keys -t inst Enter
await "5. in order to set the default printer report index"
t send-keys -t inst 1023 Enter

await "6. in order to set the default VAPRMADB.TXT directory"
[ "$(line 3)" = "  Current VAPRMADB.TXT directory is current directory" ] || fail "D1 current"
t send-keys -t inst Enter
await "VAPRMADB.TXT is not present at the given directory"
[ "$(line 9)" = "please give another directory" ] || fail "line 9"
t send-keys -t inst Data Enter
await "7. in order to set the default VAPRWORK.BOC directory"
t send-keys -t inst Enter
await "8. in order to set the default VAPRWORK.PRT directory"
# insert mode in front of a typed tail
t send-keys -t inst ta Home IC Da Enter
await "9. in order to set the default VAPRWORK.WAL directory"
t send-keys -t inst walls Enter

for _ in $(seq 300); do [ -s status ] && break; sleep 0.1; done
[ -s status ] || fail "vaprinst did not end"
[ "$(cat status)" = 0 ] || fail "exit status $(cat status)"
# the last word, on the terminal's own screen: which file was written
sleep 0.2
screen | grep -qxF "VAPRINST has written $work/inst/VAPRWORK.PRM" || fail "no line naming the written file"

expected=$(printf 'AD 3\r\nPR 6\r\nFF 1\r\nSI 423\r\nPI 1023\r\nD1 Data/\r\nD2 \r\nD3 Data/\r\nD4 walls/\r\n' | od -c)
actual=$(od -c < inst/VAPRWORK.PRM)
[ "$expected" = "$actual" ] || { echo "FAIL: written file"; echo "$actual"; exit 1; }
[ "$(ls inst)" = "$(printf 'Data\nVAPRWORK.BOC\nVAPRWORK.PRM\nwalls')" ] || { echo "FAIL: files left: $(ls inst)"; exit 1; }
echo "vaprinst: dialogues and written file as expected"
