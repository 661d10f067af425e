#!/bin/bash
# vaprprn on a run of the demo project: VAPRIX pipes its printer output into
# it, and the PDF is complete as soon as VAPRIX has ended, with the same pages
# as when the printer file is read afterwards. Bad options give the usage and
# status 2; a damaged stream is still shown, with a warning; past a limit on
# the size of files the run fails and the old PDF stays.
# Arguments: vaprix, vaprinst, source directory, vaprprn.
set -u
vaprix=$1
src=$3
vaprprn=$4
command -v pdfinfo >/dev/null 2>&1 && command -v pdftotext >/dev/null 2>&1 || exit 77
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bash "$src/tests/e2e/copy_demo.bash" "$src" "$work"
cd "$work" || exit 1

fail() { echo "FAIL: $*"; exit 1; }
pages() { pdfinfo "$1" | sed -n 's/^Pages: *//p'; }

# printer type 4, form feeds after the printed reports
grep -v -e '^FF' -e '^PR' VAPRWORK.PRM > prm.tmp
printf 'PR 4\r\nFF 1\r\n' >> prm.tmp
mv prm.tmp VAPRWORK.PRM

VAPRIX_PRINTER="|$vaprprn --printer 4 - piped.pdf" "$vaprix" VAPRWORK VAPRWORK VAPRWORK 0 1023 12 0 \
    > screen.txt 2> errors.txt < /dev/null
status=$?
[ "$status" -eq 0 ] || fail "the run into the pipe ended with status $status: $(cat errors.txt)"
[ -s errors.txt ] && fail "warnings on a clean run: $(cat errors.txt)"
# no waiting: the PDF is there and whole when VAPRIX is gone
[ -s piped.pdf ] || fail "no PDF after the run"
n=$(pages piped.pdf)
[ "${n:-0}" -ge 3 ] || fail "the PDF has '$n' pages"
pdftotext -layout piped.pdf piped.txt || fail "pdftotext cannot read the PDF"
grep -q 'VAPRWORK.WAL' piped.txt || fail "the construction report is not in the PDF"
grep -qE '^ *CL +1 ' piped.txt || fail "the boundary-conditions report is not in the PDF"

# the same run into a file, shown afterwards: the same pages
VAPRIX_PRINTER=run.prn "$vaprix" VAPRWORK VAPRWORK VAPRWORK 0 1023 12 0 > /dev/null < /dev/null || fail "run into a file"
"$vaprprn" --printer 4 run.prn file.pdf 2> warnings.txt || fail "vaprprn on the printer file"
[ -s warnings.txt ] && fail "warnings on the printer file: $(head -3 warnings.txt)"
[ "$(pages file.pdf)" = "$n" ] || fail "the file gives $(pages file.pdf) pages, the pipe $n"
pdftotext -layout file.pdf file.txt
cmp -s piped.txt file.txt || fail "the pages from the pipe and from the file differ"

# the paper: A4 unless letter is asked for, and page numbers when asked
size() { pdfinfo "$1" | sed -n 's/^Page size: *\([0-9.]* x [0-9.]*\) pts.*/\1/p'; }
[ "$(size file.pdf)" = "595.277 x 841.89" ] || fail "the default paper gives pages of $(size file.pdf) points"
"$vaprprn" --printer 6 --paper letter run.prn letter.pdf || fail "--paper letter"
[ "$(size letter.pdf)" = "612 x 792" ] || fail "letter paper gives pages of $(size letter.pdf) points"
"$vaprprn" --printer 4 --page-numbers run.prn numbered.pdf || fail "--page-numbers"
pdftotext -layout numbered.pdf numbered.txt
[ "$(grep -c "page [0-9]* of $n\$" numbered.txt)" -eq "$n" ] || fail "not every page says 'page N of $n'"
grep -q "page $n of $n\$" numbered.txt || fail "the last page is not 'page $n of $n'"

# PNG pages beside it
"$vaprprn" --printer 4 --png --dpi 60 run.prn page.png || fail "PNG pages"
[ "$(ls page-*.png | wc -l)" -eq "$n" ] || fail "$(ls page-*.png | wc -l) PNG files for $n pages"

# the help and bad options
"$vaprprn" --help > help.txt || fail "--help ended with a failure"
types=$(grep -c '^  PR [0-9]' help.txt)
[ "$types" -ge 8 ] || fail "the help does not list the printer types"
# the number after the last type is none
"$vaprprn" --printer $((types + 1)) run.prn x.pdf > out.txt 2> err.txt
[ $? -eq 2 ] || fail "a bad printer type does not end with status 2"
[ -s out.txt ] && fail "the usage went to standard output"
grep -q '^usage: vaprprn' err.txt || fail "no usage on standard error"
[ -e x.pdf ] && fail "a refused command wrote a file"

# a stream cut off in a graphics line: what is before it is still shown
head -c 300 run.prn > cut.prn
printf '\033K\340\001abc' >> cut.prn
"$vaprprn" --printer 4 cut.prn cut.pdf 2> warn.txt || fail "a cut-off stream ended with a failure"
grep -q '^vaprprn: byte 300: ESC K with 480 columns cut off' warn.txt || fail "warning: $(cat warn.txt)"
pdftotext cut.pdf - | grep -q 'Heat flow' || fail "the text before the cut is not shown"

# a missing input
"$vaprprn" --printer 4 none.prn none.pdf 2> err.txt && fail "a missing input succeeded"
grep -q 'file not found: none.prn' err.txt || fail "missing input: $(cat err.txt)"

# a limit on the size of files: a write error, the old PDF as it was, no temporary file left
echo old > small.pdf
(ulimit -f 20; exec "$vaprprn" --printer 4 run.prn small.pdf) 2> err.txt
status=$?
[ "$status" -eq 1 ] || fail "past the file-size limit the status is $status"
grep -q 'write error: small.pdf' err.txt || fail "past the file-size limit: $(cat err.txt)"
[ "$(cat small.pdf)" = old ] || fail "the old PDF was replaced"
ls -a | grep -q '\.tmp$' && fail "a temporary file was left: $(ls -a | grep '\.tmp$')"
exit 0
