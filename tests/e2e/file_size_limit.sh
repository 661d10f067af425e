#!/usr/bin/env bash
# A file-size limit (ulimit -f, a full disk by another name) fails the write
# that meets it: the printer file, a printed diagram page and standard output
# get the run-time error report and its status, not a silent end by signal.
# Arguments: vaprix, vaprinst, source directory.
set -u
VAPRIX=$1
SOURCE_DIR=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bash "$SOURCE_DIR/tests/e2e/copy_demo.bash" "$SOURCE_DIR" "$work"
cd "$work" || exit 1
fail() { echo "FAIL: $*"; exit 1; }

(ulimit -f 10; VAPRIX_PRINTER=out.prn "$VAPRIX" VAPRWORK VAPRWORK VAPRWORK 0 1023 12 0 \
    < /dev/null > out.txt 2> err.txt)
status=$?
[ $status -eq 101 ] || { cat err.txt; fail "status $status when the printer file meets the limit"; }
grep -q "^Runtime error 101: write error: out.prn" err.txt || { cat err.txt; fail "no report naming the printer file"; }

(ulimit -f 2; "$VAPRIX" VAPRWORK VAPRWORK VAPRWORK 511 0 12 0 < /dev/null > big.txt 2> err2.txt)
status=$?
[ $status -eq 101 ] || { cat err2.txt; fail "status $status when standard output meets the limit"; }
grep -q "^Runtime error 101: write error: standard output" err2.txt || { cat err2.txt; fail "no report for standard output"; }
# a printed diagram page that meets the limit is reported as such
rm -f out.prn
(ulimit -f 10; VAPRIX_PRINTER=out.prn "$VAPRIX" VAPRWORK VAPRWORK VAPRWORK 0 16 12 0 \
    < /dev/null > out.txt 2> err3.txt)
status=$?
[ $status -eq 101 ] || { cat err3.txt; fail "status $status when a diagram page meets the limit"; }
grep -q "^Runtime error 101: write error: out.prn (diagram page not printed" err3.txt ||
    { cat err3.txt; fail "the lost diagram page is not reported"; }
echo ok
