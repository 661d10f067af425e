#!/usr/bin/env bash
# A printer that cannot take the printout never hangs a run and never passes
# for success: in a batch run with its output in a file, a sink that cannot be
# opened, a FIFO nobody reads and a printer command that fails each end the run
# within two seconds with one line naming the printer and a non-zero status.
# In the menu, Esc at the printer message gives the run up and brings back the
# title screen.
set -u
VAPRIX=$1
SOURCE_DIR=$3
source "$SOURCE_DIR/tests/e2e/tmux_support.bash"
cd "$WORK" || exit 1

# the summary table printed, nothing on the screen
printf 'AD 3\r\nPR 6\r\nFF 1\r\nSI   0\r\nPI   4\r\nD1 \r\nD2 \r\nD3 \r\nD4 \r\n' > VAPRWORK.PRM
mkdir printer.dir
mkfifo nobody.fifo

now_ms() { date +%s%3N; }
for sink in /nonexistent/dir/p.prn printer.dir /proc/self/status nobody.fifo '|false' '|exit 3' \
            '|head -c 10 >/dev/null' '|nonexistent_vaprix_printer 2>/dev/null'; do
    start=$(now_ms)
    VAPRIX_PRINTER="$sink" timeout 10 "$VAPRIX" VAPRWORK VAPRWORK VAPRWORK 0 4 12 0 < /dev/null > out.txt 2> err.txt
    status=$?
    took=$(( $(now_ms) - start ))
    [ $status -ne 0 ] && [ $status -ne 124 ] || fail "$sink: status $status"
    [ $took -lt 2000 ] || fail "$sink: took $took ms"
    [ "$(wc -l < err.txt)" -eq 1 ] || { cat err.txt; fail "$sink: not one line on standard error"; }
    grep -qF -- "$sink" err.txt || { cat err.txt; fail "$sink: the line does not name the printer"; }
done
VAPRIX_PRINTER='|exit 3' "$VAPRIX" VAPRWORK VAPRWORK VAPRWORK 0 4 12 0 < /dev/null > /dev/null 2> err.txt
grep -qxF "Runtime error 101: write error: |exit 3 (the command ended with status 3)" err.txt ||
    { cat err.txt; fail "no word of the command's status"; }

# the default LPT1.PRN in a folder that may not be written (root writes everywhere)
if [ "$(id -u)" -ne 0 ]; then
    mkdir locked
    cp VAPRWORK.* locked/
    chmod 555 locked
    (cd locked && env -u VAPRIX_PRINTER timeout 10 "$VAPRIX" VAPRWORK VAPRWORK VAPRWORK 0 4 12 0 < /dev/null > ../out.txt 2> ../err.txt)
    status=$?
    chmod 755 locked
    [ $status -eq 5 ] || { cat err.txt; fail "LPT1.PRN in a locked folder: status $status"; }
    grep -qF "LPT1.PRN (printer not ready: Permission denied)" err.txt || { cat err.txt; fail "no word of LPT1.PRN"; }
fi

# a command that takes the printout is waited for and the run succeeds
VAPRIX_PRINTER='|sleep 0.3; cat > piped.prn' "$VAPRIX" VAPRWORK VAPRWORK VAPRWORK 0 4 12 0 < /dev/null > /dev/null ||
    fail "a working printer command gave status $?"
[ -s piped.prn ] || fail "the printout did not reach the command"

# the menu: the message once a second, Esc gives the printout up
start_pane 25 "VAPRIX_PRINTER=/nonexistent/dir/p.prn '$VAPRIX'; echo EXIT=\$?"
wait_for "version 3.0" || fail "no title screen"
keys F8
wait_for "Printer not active! Please Correct" 5 || fail "no printer message"
[ "$(screen_line 21)" = "Printer not active! Please Correct" ] || fail "the message is not on line 21"
keys Escape
sleep 1.2   # the next look at the keyboard comes after the second's wait
wait_for "version 3.0" 5 || fail "Esc did not bring back the title screen"
screen_text | grep -q "Printer not active" && fail "the message stayed"
keys F10
keys F10
wait_for "EXIT=0" || fail "the program did not end with status 0"
echo "ok"
