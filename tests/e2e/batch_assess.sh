#!/bin/bash
# --assess in a batch run: the run's own reports come out exactly as without
# it, the assessments after them; with --csv, assessment.csv beside the other
# results; a list or a value it cannot take is refused before any output.
# Arguments: vaprix, vaprinst, source directory.
set -u
vaprix=$1
src=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bash "$src/tests/e2e/copy_demo.bash" "$src" "$work"
cd "$work" || exit 1

fail() { echo "FAIL: $*"; exit 1; }

"$vaprix" VAPRWORK VAPRWORK VAPRWORK 7 0 12 < /dev/null > run.txt || fail "the run alone ended with status $?"
"$vaprix" --csv results --assess all VAPRWORK VAPRWORK VAPRWORK 7 0 12 < /dev/null > assessed.txt 2> err.txt ||
    fail "the run with --assess ended with status $?"
[ -s err.txt ] && fail "standard error: $(cat err.txt)"
head -c "$(wc -c < run.txt)" assessed.txt | cmp -s - run.txt || fail "the run's own reports changed with --assess"
tail -c +"$(($(wc -c < run.txt) + 1))" assessed.txt > assessments.txt
grep -q 'Cavity wall' assessments.txt || fail "no assessment after the run's reports"
grep -q '^Heat flow, vapour' assessments.txt && fail "the heading again after the run's own"
for verdict in 'Verdict DIN 4108-3:2018-10: FAILS (criteria not met: 1, 3)' \
               'Verdict EN ISO 13788:2012 surface: MEETS' \
               'Verdict EN ISO 13788:2012 interstitial: CONDENSATION EVAPORATES' \
               'Verdict DIN 4108-2:2013-02: MEETS'; do
    grep -qxF "$verdict" assessments.txt || fail "no line '$verdict'"
done
sed 's/°/o/g' assessments.txt | awk 'length($0) > 79 { exit 1 }' || fail "an assessment line is wider than 79 columns"
[ "$(head -1 results/assessment.csv)" = $'standard,part,item,where,value,unit\r' ] || fail "assessment.csv has no head"
grep -q $'^DIN 4108-3,condensation,Mc,IF 2,0.548[0-9]*,kg/m2\r$' results/assessment.csv || fail "no Mc row"
grep -q $'^DIN 4108-2,minimum,verdict,,MEETS,\r$' results/assessment.csv || fail "no verdict row of DIN 4108-2"
[ -s results/summary.csv ] || fail "no summary.csv beside it"

# one standard, on the printer where the summary goes, the heading already printed there
VAPRIX_PRINTER=printed.prn "$vaprix" --assess din4108-2 VAPRWORK VAPRWORK VAPRWORK 0 4 12 < /dev/null > screen.txt ||
    fail "the printed run ended with status $?"
[ -s screen.txt ] && fail "a printed assessment also on the screen"
grep -a -q 'Verdict DIN 4108-2:2013-02: MEETS' printed.prn || fail "the assessment is not printed"
grep -a -q 'DIN 4108-3' printed.prn && fail "an assessment not asked for was printed"
[ "$(grep -a -c '^Heat flow, vapour' printed.prn)" -eq 1 ] || fail "the heading not once on the printer"

"$vaprix" --assess din4108-3,fog VAPRWORK < /dev/null > out.txt 2> err.txt
status=$?
[ "$status" -eq 2 ] || fail "a bad list ended with status $status"
grep -q 'not "fog"' err.txt || fail "the refusal does not name the word: $(cat err.txt)"
[ -s out.txt ] && fail "a refused command line wrote on standard output"

# a density out of its bounds is refused as the run check refuses, before any output
printf 'LX RHO 0\r\n' >> VAPRWORK.WAL
"$vaprix" --assess all VAPRWORK VAPRWORK VAPRWORK 7 0 < /dev/null > out.txt 2> err.txt
status=$?
[ "$status" -eq 1 ] || fail "a density of 0 ended with status $status"
[ -s out.txt ] && fail "a refused assessment wrote on standard output"
grep -qx 'VAPRIX: assessment refused: Layer 4 (Lime plaster): dry density RHO 0 is below 1.' err.txt ||
    fail "the refusal says: $(cat err.txt)"
"$vaprix" VAPRWORK VAPRWORK VAPRWORK 7 0 12 < /dev/null | cmp -s - run.txt ||
    fail "a file with the new keys does not run as before"
echo "ok"
