#!/bin/bash
# The whole printout of the demo project with every report printed (PI 1023,
# the strip chart and the diagram pages included) on each printer type, byte
# for byte as recorded in demo_printouts/prN.prn.gz. A difference names the
# printer type and the first byte that differs.
# When a printed report is changed on purpose, record the new printouts with
#   VAPRIX_RECORD_PRINTOUTS=1 bash tests/e2e/demo_printouts.sh build/src/vaprix - . build/src/vaprprn
# and look at what changed (vaprprn renders them) before committing them.
# Arguments: vaprix, vaprinst, source directory, vaprprn (whose help lists the types).
set -u
vaprix=$(realpath "$1")
src=$(cd "$3" && pwd)
vaprprn=$4
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

types=$("$vaprprn" --help | grep -c '^  PR [0-9]')
[ "$types" -ge 8 ] || fail "vaprprn --help lists $types printer types"
for pr in $(seq "$types"); do
    run=$work/pr$pr
    mkdir "$run"
    bash "$src/tests/e2e/copy_demo.bash" "$src" "$run"
    sed -i "s/^PR.*/PR $pr\r/" "$run/VAPRWORK.PRM"
    (cd "$run" && VAPRIX_PRINTER="$run/printer.prn" timeout 120 "$vaprix" VAPRWORK VAPRWORK VAPRWORK 0 1023 12 0 \
        > screen.txt 2> errors.txt < /dev/null)
    status=$?
    [ "$status" -eq 0 ] || fail "PR $pr: status $status: $(head -3 "$run/errors.txt")"
    [ -s "$run/errors.txt" ] && fail "PR $pr: $(head -3 "$run/errors.txt")"
    reference=$src/tests/e2e/demo_printouts/pr$pr.prn.gz
    if [ -n "${VAPRIX_RECORD_PRINTOUTS:-}" ]; then
        gzip -9nc "$run/printer.prn" > "$reference" || fail "PR $pr: cannot record $reference"
        continue
    fi
    gzip -dc "$reference" > "$run/expected.prn" 2> /dev/null || fail "PR $pr: no printout recorded in $reference"
    if ! cmp -s "$run/printer.prn" "$run/expected.prn"; then
        at=$(cmp "$run/printer.prn" "$run/expected.prn" 2>&1 | head -1)
        fail "PR $pr: the printout differs from the recorded one ($(stat -c %s "$run/printer.prn") bytes," \
             "$(stat -c %s "$run/expected.prn") recorded): $at"
    fi
done
echo "demo printouts: PR 1 to $types byte for byte as recorded"
