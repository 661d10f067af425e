#!/bin/bash
# VAPRINST takes directories with letters beyond ASCII as the file system
# holds them: shown as typed, found, and written to the parameter file as
# UTF-8, which VAPRIX then reads. The parameter file is a symbolic link here:
# the save goes to the link's target and the link stays.
# Arguments: vaprix path, vaprinst path, source dir. Exit 77: no tmux here.
set -u
vaprix=$(realpath "$1")
vaprinst=$(realpath "$2")
src=$3
command -v tmux >/dev/null || exit 77

work=$(mktemp -d)
trap 'tmux -S "$work/tmux.sock" kill-server 2>/dev/null; rm -rf "$work"' EXIT
cd "$work"
umlauts=$'\xc3\xbcn\xc3\xaf'          # ünï
wide=$'\xe6\x97\xa5\xe6\x9c\xac'      # 日本
mkdir -p "inst/$umlauts" "inst/$wide" shared
cp "$src/examples/demo/VAPRWORK.WAL" "$src/examples/demo/VAPRWORK.BOC" "$src/examples/demo/VAPRWORK.PRT" "inst/$umlauts/"
cp "$src/data/VAPRMADB.TXT" "inst/$wide/"
printf 'AD 1\r\nPR 4\r\nFF 0\r\nSI 423\r\nPI   0\r\nD1 \r\nD2 \r\nD3 \r\nD4 \r\n' > shared/VAPRWORK.PRM
ln -s ../shared/VAPRWORK.PRM inst/VAPRWORK.PRM
printf 'set -g status off\n' > tmux.conf

t() { LC_ALL=C.UTF-8 tmux -S "$work/tmux.sock" "$@"; }
screen() { t capture-pane -p -t inst; }
fail() { echo "FAIL: $*"; echo "--- screen:"; screen; exit 1; }
await() {
    for _ in $(seq 300); do
        screen | grep -qF -- "$1" && return 0
        sleep 0.1
    done
    fail "screen never showed: $1"
}
line() { screen | sed -n "$1p" | sed 's/ *$//'; }

t -f tmux.conf new-session -d -s inst -x 80 -y 25 \
    "cd '$work/inst' && '$vaprinst'; echo \$? > '$work/status'; sleep 30"
await "1. in order to be compatible with the graphical adapter installed"
for n in 2 3 4 5 6; do
    t send-keys -t inst Enter
    [ $n -le 5 ] && await "$n. in order to"
done
await "6. in order to set the default VAPRMADB.TXT directory"
t send-keys -t inst -l "$wide"
sleep 0.3
[ "$(line 5)" = "$wide" ] || fail "the wide letters are not shown as typed"
t send-keys -t inst Enter
for n in 7 8 9; do
    await "$n. in order to set the default"
    t send-keys -t inst -l "$umlauts"
    sleep 0.3
    [ "$(line 5)" = "$umlauts" ] || fail "dialogue $n does not show the directory as typed"
    t send-keys -t inst Enter
done
for _ in $(seq 300); do [ -s status ] && break; sleep 0.1; done
[ "$(cat status 2>/dev/null)" = 0 ] || fail "vaprinst did not end with status 0"

expected=$(printf 'AD 1\r\nPR 4\r\nFF 0\r\nSI 423\r\nPI   0\r\nD1 %s/\r\nD2 %s/\r\nD3 %s/\r\nD4 %s/\r\n' \
           "$wide" "$umlauts" "$umlauts" "$umlauts" | od -c)
[ -L inst/VAPRWORK.PRM ] || fail "the symbolic link was replaced by a file"
[ "$(od -c < shared/VAPRWORK.PRM)" = "$expected" ] || { od -c shared/VAPRWORK.PRM; fail "the link's target has not the new content"; }
[ "$(ls -A shared)" = VAPRWORK.PRM ] || fail "files left beside the target: $(ls -A shared)"

# VAPRIX reads the directories as written
(cd inst && "$vaprix" VAPRWORK VAPRWORK VAPRWORK 3 0 12 0 < /dev/null > ../run.txt 2> ../err.txt) ||
    { cat err.txt; fail "VAPRIX does not find its files in the directories"; }
grep -q '^LA  1 ' run.txt || fail "no construction report from the UTF-8 directory"
echo "vaprinst: names beyond ASCII kept, the link saved through"
