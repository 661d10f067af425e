#!/usr/bin/env bash
# Hostile files reach neither the terminal nor the memory: a 3 GB sparse
# construction file is refused at once as a bad file, and control characters
# in the parameter file arrive on standard error made visible.
# Arguments: vaprix, vaprinst, source directory.
set -u
VAPRIX=$1
SOURCE_DIR=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bash "$SOURCE_DIR/tests/e2e/copy_demo.bash" "$SOURCE_DIR" "$work"
cd "$work" || exit 1
fail() { echo "FAIL: $*"; exit 1; }

# a file far larger than any real one: refused from its size, unread
truncate -s 3G HUGE.WAL
start=$(date +%s%3N)
"$VAPRIX" HUGE < /dev/null > out.txt 2> err.txt
status=$?
took=$(( $(date +%s%3N) - start ))
[ $status -eq 100 ] || { cat err.txt; fail "status $status for a 3 GB file"; }
grep -qx "Runtime error 100: read error: HUGE.WAL (larger than 4 MB)" err.txt ||
    { cat err.txt; fail "no read error naming the file"; }
[ $took -lt 1000 ] || fail "refusing it took $took ms"
if [ -x /usr/bin/time ]; then
    /usr/bin/time -f '%M' -o rss.txt "$VAPRIX" HUGE < /dev/null > /dev/null 2>&1
    rss=$(tail -1 rss.txt)
    [ "$rss" -lt 200000 ] || fail "refusing it took $rss kB of memory"
fi
rm HUGE.WAL

# a parameter-file line that would retitle and clear the terminal, then a
# directory holding an escape sequence
no_controls() {
    grep -q $'\x1b' err.txt && { cat -v err.txt; fail "an escape character reached standard error"; }
    grep -q $'\x07' err.txt && { cat -v err.txt; fail "a bell reached standard error"; }
    grep -q $'\r' err.txt && { cat -v err.txt; fail "a carriage return reached standard error"; }
}
printf 'AD 1\r\nSI \x1b]0;PWNED\x07\x1b[2J\r\nPR 99\rFF 1\n' > VAPRWORK.PRM
"$VAPRIX" VAPRWORK VAPRWORK VAPRWORK 0 0 < /dev/null > out.txt 2> err.txt || fail "status $? with ignored lines"
no_controls
grep -qxF 'VAPRIX: VAPRWORK.PRM line 2 ignored: SI ^[]0;PWNED^G^[[2J' err.txt ||
    { cat -v err.txt; fail "the ignored line is not shown made visible"; }
grep -qxF 'VAPRIX: VAPRWORK.PRM line 3 ignored: PR 99^MFF 1' err.txt ||
    { cat -v err.txt; fail "a line with a lone carriage return is not shown made visible"; }
printf 'D4 \x1b[2J/\r\n' > VAPRWORK.PRM
"$VAPRIX" VAPRWORK < /dev/null > out.txt 2> err.txt
status=$?
[ $status -eq 3 ] || { cat -v err.txt; fail "status $status for a missing construction directory"; }
no_controls
grep -qxF 'Runtime error 3: path not found: ^[[2J/VAPRWORK.WAL' err.txt ||
    { cat -v err.txt; fail "the directory is not shown made visible"; }
echo "ok"
