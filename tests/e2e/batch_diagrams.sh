#!/bin/bash
# The diagrams of a batch run of the demo project: on the screen each is
# written as a PNG file and named on standard output, and the run goes on
# without a key; on the printer each is a page of raster graphics and the
# strip chart a raster line per step. A screen that cannot show graphics
# ends the run with "Graphics error: " and status 1.
# Arguments: vaprix, vaprinst, source directory.
set -u
vaprix=$1
src=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp -r "$src/examples/demo/." "$work/"
cd "$work" || exit 1

fail() { echo "FAIL: $*"; exit 1; }
count() { grep -c -- "$1" "$2"; }
# occurrences of a Perl pattern in a file's bytes
bytesMatching() { perl -0777 -ne "print scalar(() = /$1/g)" "$2"; }

# reports 5, 6, 8 and 9 on the screen: the demo has 36 steps, so three
# profile diagrams (N = 12), three sheets, one moisture map, one bar chart
mkdir pics
screen=$((16 + 32 + 128 + 256))
VAPRIX_GRAPHICS=png VAPRIX_DIAGRAMS=pics VAPRIX_PRINTER="$work/none.prn" \
    timeout 60 "$vaprix" VAPRWORK VAPRWORK VAPRWORK $screen 0 12 0 > out.txt < /dev/null
status=$?
[ "$status" -eq 0 ] || fail "screen diagrams: status $status"
files=$(ls pics | wc -l)
[ "$files" -eq 8 ] || fail "$files diagram files, expected 8"
[ "$(count '^Diagram written to pics/diagram-000[1-8].png$' out.txt)" -eq 8 ] || fail "the files are not named on the screen"
for f in pics/*.png; do
    [ "$(head -c 8 "$f" | od -An -tx1 | tr -d ' ')" = "89504e470d0a1a0a" ] || fail "$f is no PNG file"
done
[ -e none.prn ] && fail "the printer got output"

# the same reports and the strip chart printed on PR 6, FF 1: eight pages,
# a raster line for the heading and each of the 36 steps
sed -i 's/^FF.*/FF 1\r/' VAPRWORK.PRM
VAPRIX_PRINTER="$work/printer.prn" timeout 60 "$vaprix" VAPRWORK VAPRWORK VAPRWORK 0 $((screen + 512)) 12 0 \
    > printed.txt < /dev/null
status=$?
[ "$status" -eq 0 ] || fail "printed diagrams: status $status"
pages=$(bytesMatching '\e\*t100R\e\*r0A\e\*b80W' printer.prn)
# a page starts with LF CR before its set-up; a strip line with its label's CR
pageStarts=$(bytesMatching '\n\r\e\*t100R' printer.prn)
[ "$pageStarts" -eq 8 ] || fail "$pageStarts printed pages, expected 8"
[ $((pages - pageStarts)) -eq 37 ] || fail "$((pages - pageStarts)) strip chart lines, expected 37"
grep -q "Diagram written" printed.txt && fail "a printed diagram was shown on the screen"

# a graphics window asked for where none can open (no video driver)
VAPRIX_GRAPHICS=window SDL_VIDEODRIVER=none VAPRIX_PRINTER="$work/none.prn" \
    timeout 60 "$vaprix" VAPRWORK VAPRWORK VAPRWORK 256 0 12 0 > window.txt 2> window.err < /dev/null
status=$?
[ "$status" -eq 1 ] || fail "no window: status $status, expected 1"
grep -q '^Graphics error: ' window.txt || fail "no graphics error line: $(cat window.txt)"
echo "batch diagrams: $files files, $pageStarts pages, $((pages - pageStarts)) strip lines"
