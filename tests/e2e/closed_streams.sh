#!/bin/bash
# A batch run started with standard output (or input) closed: no file takes
# its number, so the printer file and the --csv results hold exactly what the
# same run with the stream open writes, and the run ends with status 0. An
# output that is open and fails is still the run-time error.
# Arguments: vaprix, vaprinst, source directory.
set -u
vaprix=$1
src=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bash "$src/tests/e2e/copy_demo.bash" "$src" "$work"
cd "$work" || exit 1

fail() { echo "FAIL: $*"; exit 1; }

# the construction report and the summary on the screen, the summary printed
run() { "$vaprix" --csv res VAPRWORK VAPRWORK VAPRWORK 5 4 12 0; }

run < /dev/null > out.txt || fail "the run with its streams open failed"
mv LPT1.PRN open.prn
mv res open
for closing in stdout stdin; do
    rm -rf res LPT1.PRN
    case $closing in
        stdout) run < /dev/null >&- 2> err.txt ;;
        stdin) run <&- > out.txt 2> err.txt ;;
    esac
    status=$?
    [ "$status" -eq 0 ] || fail "$closing closed: status $status ($(cat err.txt))"
    [ -s err.txt ] && fail "$closing closed: $(cat err.txt)"
    cmp -s LPT1.PRN open.prn || fail "$closing closed: the printer file differs"
    cmp -s res/summary.csv open/summary.csv || fail "$closing closed: summary.csv differs"
    cmp -s res/profiles.csv open/profiles.csv || fail "$closing closed: profiles.csv differs"
done

run < /dev/null > /dev/full 2> err.txt
status=$?
[ "$status" -eq 101 ] || fail "a full standard output: status $status"
grep -qx "Runtime error 101: write error: standard output" err.txt || fail "a full standard output: $(cat err.txt)"
echo "ok"
