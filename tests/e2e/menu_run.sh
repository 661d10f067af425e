#!/bin/bash
# F8 in the main menu runs the demo project on the screen: the reports and
# tables scroll and wait for a key each, the summary pauses after 23 rows, and
# the title screen comes back at the end; Esc typed ahead of a run ends it after
# the report heading.
# Arguments: vaprix path, vaprinst path, source dir. Exit 77: no tmux here.
set -u
vaprix=$1
src=$3
command -v tmux >/dev/null || exit 77

work=$(mktemp -d)
trap 'tmux -S "$work/tmux.sock" kill-server 2>/dev/null; rm -rf "$work"' EXIT
mkdir "$work/demo"
bash "$src/tests/e2e/copy_demo.bash" "$src" "$work/demo"
cp "$src/data/vaprmess.txt" "$src/data/VAPRMADB.TXT" "$work/demo/" 2>/dev/null
# on the screen: construction and boundary reports, summary and profile tables
printf 'AD 3\r\nPR 6\r\nFF 0\r\nSI  15\r\nPI   0\r\nD1 \r\nD2 \r\nD3 \r\nD4 \r\n' > "$work/demo/VAPRWORK.PRM"
printf 'set -g status off\n' > "$work/tmux.conf"

t() { tmux -S "$work/tmux.sock" "$@"; }
screen() { t capture-pane -p -t run; }
fail() { echo "FAIL: $*"; echo "--- screen:"; screen; exit 1; }
await() {
    for _ in $(seq 150); do
        screen | grep -qE -- "$1" && return 0
        sleep 0.1
    done
    fail "screen never showed: $1"
}
key() { t send-keys -t run "$@"; }
prompt='^Press any key for the next page\.$'
# await_paging TEXT: a key for every full screen until TEXT shows
await_paging() {
    for _ in $(seq 150); do
        screen | grep -qE -- "$1" && return 0
        screen | tail -n 1 | grep -qE "$prompt" && key Enter
        sleep 0.1
    done
    fail "screen never showed: $1"
}

t -f "$work/tmux.conf" new-session -d -s run -x 80 -y 25 \
    "cd '$work/demo' && TERM=xterm '$vaprix'; echo \$? > '$work/status'; sleep 30"

title='^ {24}          VAPRIX$'
await "$title"

key F8
# heading and construction report fill more than the screen: it waits with
# the heading's first rule still on the top line
await "$prompt"
screen | head -n 1 | grep -qE '^_{79}$' || fail "the heading's top scrolled off before the wait"
key Enter
await_paging '^LA  4 +Lime plaster'   # the construction report waits for a key
key Enter
await_paging '^CL 12 +September'      # the boundary-conditions report
key Enter
await_paging '\(October\) +[^ ]+ +1$' # profile table of step 1
screen | grep -qE '^Surface .* !!!!!$|^IF +[0-9]+ -' || fail "no interface rows in the profile table"
key Enter
await_paging '\(February\) +[^ ]+ +1$' # step 13: the screen scrolled on
key Enter
await_paging '\(June\) +[^ ]+ +1$'    # step 25
key Enter
# the summary's first screen: its title and column heads, then the rows up
# to the last line, which says a key gives the next page
await '^  1  1  1 +[0-9]+\.[0-9]'
await "$prompt"
screen | grep -qE '^VAPRIX results +Summary of the run: condensation and water held$' || fail "the summary's title scrolled off"
screen | grep -qE '^  y  p  s  total +cond +W +Wi$' || fail "the summary's column heads scrolled off"
screen | grep -qE '^ +\[days\] +\[kg/m2\] +\[kg/m2\] +\[kg/m2\]$' || fail "the summary's units scrolled off"
key Enter
await_paging '^  1 12  3 +[0-9]+\.[0-9]'   # the last step
await_paging '^_{79}$'                     # and the end of the table
while screen | tail -n 1 | grep -qE "$prompt"; do key Enter; sleep 0.3; done
key Enter
await_paging "$title"                 # the run is over

# Esc typed ahead: the run ends after the heading, before the construction report
key F8 Escape
sleep 1.5
await "$title"
screen | grep -qE '^LA  1 ' && fail "the construction report was shown after Esc"

key F10
sleep 0.3
key F10
for _ in $(seq 50); do [ -s "$work/status" ] && break; sleep 0.1; done
[ "$(cat "$work/status" 2>/dev/null)" = "0" ] || fail "exit status $(cat "$work/status" 2>/dev/null)"
echo "menu run: ok"
