#!/usr/bin/env bash
# --csv results are put in place all together: a file-size limit met while
# they are written leaves every old file as it was (and no temporary file),
# assessment.csv included; a run without assessments takes an earlier one's away;
# a run waits for the folder's lock before it renames its files; two runs
# into one folder at once leave the files of one of them, never a mix.
# Arguments: vaprix, vaprinst, source directory.
set -u
vaprix=$1
src=$3
work=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null; rm -rf "$work"' EXIT
bash "$src/tests/e2e/copy_demo.bash" "$src" "$work"
cd "$work" || exit 1
fail() { echo "FAIL: $*"; exit 1; }

# the demo's year twice: twice the rows of every file
sed -e 's/^NC   1/NC   2/' VAPRWORK.BOC > TWICE.BOC
run() {   # construction and boundary files, then the profile interval 1; $assess before them
    "$vaprix" --csv results $assess "$1" "$2" VAPRWORK 0 0 1 0 < /dev/null > /dev/null
}
assess="--assess all"
run VAPRWORK VAPRWORK || fail "the first run ended with status $?"
for f in summary profiles run assessment; do cp "results/$f.csv" "old-$f.csv"; done
# summary.csv (3 kB) fits under the limit, profiles.csv (20 kB) does not
[ "$(wc -c < results/summary.csv)" -lt 8192 ] && [ "$(wc -c < results/profiles.csv)" -gt 8192 ] ||
    fail "the files are not the sizes this check needs"

(ulimit -f 8; run VAPRWORK TWICE 2> err.txt)
status=$?
[ $status -eq 101 ] || { cat err.txt; fail "status $status when profiles.csv meets the limit"; }
grep -q "^Runtime error 101: write error: results/profiles.csv" err.txt || { cat err.txt; fail "no report naming profiles.csv"; }
for f in summary profiles run assessment; do
    cmp -s "results/$f.csv" "old-$f.csv" || fail "$f.csv changed although profiles.csv could not be written"
done
[ -z "$(find results -name '*.tmp')" ] || fail "temporary files left: $(ls -a results)"

# a run without assessments takes the earlier run's assessment.csv away with its files
assess=
run VAPRWORK VAPRWORK || fail "the run without assessments ended with status $?"
[ ! -e results/assessment.csv ] || fail "assessment.csv of the earlier run left beside the new files"
[ -z "$(find results -name '*.tmp' -o -name '*.old')" ] || fail "files left: $(ls -a results)"
cmp -s results/summary.csv old-summary.csv || fail "the one-year run's summary.csv is not the first one's"

# a run whose files are ready waits while another holds the folder's lock
flock results/.vaprix-csv.lock sleep 3 &
locker=$!
sleep 0.5
run VAPRWORK TWICE &
waiting=$!
sleep 1.5   # far longer than the run takes
kill -0 "$waiting" 2>/dev/null || fail "the run did not wait for the lock"
cmp -s results/summary.csv old-summary.csv || fail "summary.csv replaced while another held the lock"
wait "$locker"
wait "$waiting" || fail "the run that waited ended with status $?"
[ "$(wc -l < results/summary.csv)" -eq 73 ] || fail "the waiting run's summary.csv is not in place"

# runs of one and of two years at once: the files of one of them
for pair in 1 2 3 4 5 6; do
    run VAPRWORK VAPRWORK & first=$!
    run VAPRWORK TWICE & second=$!
    wait "$first" || fail "a run of pair $pair ended with status $?"
    wait "$second" || fail "a run of pair $pair ended with status $?"
    steps=$(($(wc -l < results/summary.csv) - 1))
    interfaces=$(($(wc -l < results/profiles.csv) - 1))
    years=$(grep '^years,' results/run.csv | cut -d, -f2 | tr -d '\r')
    [ "$steps" -eq $((36 * years)) ] && [ "$interfaces" -eq $((5 * steps)) ] ||
        fail "pair $pair: $steps summary rows, $interfaces profile rows, $years years in run.csv"
done
[ -z "$(find results -name '*.tmp')" ] || fail "temporary files left: $(ls -a results)"
echo ok
