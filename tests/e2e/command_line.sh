#!/bin/bash
# The options of the command line: --help and --version answer on standard
# output, an unknown option is refused with the usage on standard error and
# status 2, --csv DIR writes the results of the batch run beside its reports.
# Arguments: vaprix, vaprinst, source directory.
set -u
vaprix=$1
src=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bash "$src/tests/e2e/copy_demo.bash" "$src" "$work"
cd "$work" || exit 1

fail() { echo "FAIL: $*"; exit 1; }

"$vaprix" --help > out.txt 2> err.txt || fail "--help ended with status $?"
grep -q '^Usage: vaprix \[--csv DIR\]' out.txt || fail "--help shows no usage"
for word in WALL BOC PRT SI PI KIND --csv VAPRIX_PRINTER 'Exit status'; do
    grep -q -- "$word" out.txt || fail "--help does not mention $word"
done
[ -s err.txt ] && fail "--help wrote on standard error"
awk 'length($0) > 79 { exit 1 }' out.txt || fail "a line of --help is wider than 79 columns"

[ "$("$vaprix" --version)" = "VAPRIX 3.0" ] || fail "--version says '$("$vaprix" --version)'"

"$vaprix" --bogus VAPRWORK > out.txt 2> err.txt
status=$?
[ "$status" -eq 2 ] || fail "an unknown option ended with status $status"
[ -s out.txt ] && fail "an unknown option wrote on standard output"
head -1 err.txt | grep -q 'unknown option --bogus' || fail "the refusal does not name the option"
grep -q '^Usage: vaprix' err.txt || fail "no usage with the refusal"
[ -e LPT1.PRN ] && fail "a refused command line ran"

"$vaprix" --csv results VAPRWORK VAPRWORK VAPRWORK 4 0 12 < /dev/null > wall.txt ||
    fail "the batch run with --csv ended with status $?"
[ "$(wc -l < results/summary.csv)" -eq 37 ] || fail "summary.csv has $(wc -l < results/summary.csv) lines"
[ "$(wc -l < results/profiles.csv)" -eq 16 ] || fail "profiles.csv has $(wc -l < results/profiles.csv) lines"
grep -q 'Summary of the run' wall.txt || fail "no summary table beside the CSV files"

"$vaprix" --csv no/such/dir VAPRWORK < /dev/null > /dev/null 2> err.txt
status=$?
[ "$status" -eq 3 ] || fail "a CSV directory without its parent ended with status $status"
grep -q '^Runtime error 3: path not found' err.txt || fail "no run-time error report: $(cat err.txt)"

# VAPRINST answers --help without a terminal and refuses any other argument,
# so that neither starts the dialogues that rewrite VAPRWORK.PRM
vaprinst=$2
cp VAPRWORK.PRM before.prm
"$vaprinst" --help > out.txt 2> err.txt || fail "vaprinst --help ended with status $?"
grep -q '^Usage: vaprinst$' out.txt || fail "vaprinst --help shows no usage: $(head -2 out.txt err.txt)"
[ -s err.txt ] && fail "vaprinst --help wrote on standard error"
"$vaprinst" --bogus > out.txt 2> err.txt
status=$?
[ "$status" -eq 2 ] || fail "vaprinst --bogus ended with status $status"
[ -s out.txt ] && fail "vaprinst --bogus wrote on standard output"
head -1 err.txt | grep -q 'takes no arguments, not --bogus' || fail "the refusal does not name the argument"
cmp -s VAPRWORK.PRM before.prm || fail "an argument of vaprinst changed VAPRWORK.PRM"
echo "ok"
