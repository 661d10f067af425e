#!/bin/bash
# The diagrams of a batch run of the demo project: on the screen each is
# written as a PNG file and named on standard output, and the run goes on
# without a key; on the printer each is a page of raster graphics and the
# strip chart a raster line per step. The graphics library always chooses
# its own driver: a window asked for where none can be seen ends the run
# with "Graphics error: " and status 1; chosen for want of a setting, it
# gives way to the PNG files. A diagram that cannot be written is the
# run-time error naming the file.
# Arguments: vaprix, vaprinst, source directory.
set -u
vaprix=$1
src=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bash "$src/tests/e2e/copy_demo.bash" "$src" "$work"
cd "$work" || exit 1

fail() { echo "FAIL: $*"; exit 1; }
count() { grep -c -- "$1" "$2"; }
# occurrences of a Perl pattern in a file's bytes
bytesMatching() { perl -0777 -ne "print scalar(() = /$1/g)" "$2"; }

# reports 5, 6, 8 and 9 on the screen: the demo has 36 steps, so three
# profile diagrams (N = 12), three sheets, one moisture map, one bar chart;
# no setting, and a display that names no server
mkdir pics
screen=$((16 + 32 + 128 + 256))
env -u VAPRIX_GRAPHICS -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER DISPLAY=:65535 VAPRIX_DIAGRAMS=pics \
    VAPRIX_PRINTER="$work/none.prn" timeout 60 "$vaprix" VAPRWORK VAPRWORK VAPRWORK $screen 0 12 0 \
    > out.txt 2> err.txt < /dev/null
status=$?
[ "$status" -eq 0 ] || fail "screen diagrams: status $status"
[ -s err.txt ] && fail "words on standard error: $(cat err.txt)"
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

# a graphics window asked for, in any letter case, where none can be seen:
# no display at all, or one that names no server
nodisplay=(env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER)
for asked in window Window; do
    for display in none :65535; do
        run=("${nodisplay[@]}")
        [ "$display" = none ] || run+=(DISPLAY=$display)
        rm -f diagram-*.png
        "${run[@]}" VAPRIX_GRAPHICS=$asked VAPRIX_PRINTER="$work/none.prn" \
            timeout 60 "$vaprix" VAPRWORK VAPRWORK VAPRWORK 256 0 12 0 > window.txt 2> window.err < /dev/null
        status=$?
        [ "$status" -eq 1 ] || fail "$asked, DISPLAY $display: status $status, expected 1"
        grep -q '^Graphics error: no display for the window' window.txt || fail "no graphics error line: $(cat window.txt)"
        if [ "$display" = none ]; then
            grep -qxF 'Graphics error: no display for the window (DISPLAY is not set)' window.err ||
                fail "no graphics error on standard error: $(cat window.err)"
        else
            grep -qF "Graphics error: no display for the window (DISPLAY=$display: " window.err ||
                fail "standard error does not name DISPLAY $display: $(cat window.err)"
        fi
        ls diagram-*.png > /dev/null 2>&1 && fail "$asked asked for, a PNG file was written"
    done
done

# an unknown setting is named, and counts as unset: PNG files without a display
"${nodisplay[@]}" VAPRIX_GRAPHICS=sdl VAPRIX_PRINTER="$work/none.prn" \
    timeout 60 "$vaprix" VAPRWORK VAPRWORK VAPRWORK 256 0 12 0 > unknown.txt 2> unknown.err < /dev/null
status=$?
[ "$status" -eq 0 ] || fail "VAPRIX_GRAPHICS=sdl: status $status"
grep -qxF 'VAPRIX: VAPRIX_GRAPHICS "sdl" is neither window nor png: taken as unset' unknown.err ||
    fail "the unknown setting is not named: $(cat unknown.err)"
grep -q '^Diagram written to ./diagram-0001.png$' unknown.txt || fail "no PNG file for VAPRIX_GRAPHICS=sdl"

# a folder that takes no diagram: the run-time error naming the file, and
# the error number as status (a missing folder, a file, the kernel's folder)
echo "a file" > plain
for folder in no/such/folder plain /sys; do
    [ -d /sys ] || [ "$folder" != /sys ] || continue
    expected=3
    [ "$folder" = /sys ] && expected=5
    VAPRIX_GRAPHICS=png VAPRIX_DIAGRAMS=$folder VAPRIX_PRINTER="$work/none.prn" \
        timeout 60 "$vaprix" VAPRWORK VAPRWORK VAPRWORK 256 0 12 0 > lost.txt 2> lost.err < /dev/null
    status=$?
    [ "$status" -eq "$expected" ] || fail "VAPRIX_DIAGRAMS=$folder: status $status, expected $expected"
    [ "$(wc -l < lost.err)" -eq 1 ] || fail "VAPRIX_DIAGRAMS=$folder: not one line on standard error: $(cat lost.err)"
    grep -qE "^Runtime error $expected: (path not found|access denied): $folder/diagram-0001.png( \(.*\))?\$" lost.err ||
        fail "VAPRIX_DIAGRAMS=$folder: $(cat lost.err)"
done

echo "batch diagrams: $files files, $pageStarts pages, $((pages - pageStarts)) strip lines"
