#!/bin/bash
# A batch run of the demo project: the reports as plain text on standard output
# with status 0, periodic tables at steps 1, 13, 25, ...; printed, the same
# tables go to the printer sink with form feeds and the screen shows none.
# Arguments: vaprix, vaprinst, source directory.
set -u
vaprix=$1
src=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
bash "$src/tests/e2e/copy_demo.bash" "$src" "$work"
cd "$work" || exit 1

fail() { echo "FAIL: $*"; exit 1; }

# form feeds after printed reports, whatever the demo's parameter file says
grep -v '^FF' VAPRWORK.PRM > prm.tmp
printf 'FF 1\r\n' >> prm.tmp
mv prm.tmp VAPRWORK.PRM

rule=$(printf '%079d' 0 | tr 0 _)
profileHead='^ {32}t {7}ps {8}p {5}cond {8}Q'

# no keys: the reports on the screen go straight through, also when ctest runs in a terminal
VAPRIX_PRINTER="$work/none.prn" "$vaprix" VAPRWORK VAPRWORK VAPRWORK 1023 0 12 0 > out.txt < /dev/null
status=$?
[ "$status" -eq 0 ] || fail "batch run ended with status $status"
[ -e none.prn ] && fail "nothing was selected for the printer, yet it got output"
grep -q $'\x1b' out.txt && fail "terminal control sequences in the plain text"
tr -d '\r' < out.txt > plain.txt
grep -qx "$rule" plain.txt || fail "no report rule"
grep -q '^LA  1 ' plain.txt || fail "no construction report"
grep -q '^CL  1 ' plain.txt || fail "no boundary-conditions report"

# years, steps and periods as the boundary-conditions report shows them
first=$(grep -n -m1 '^CL  1 ' plain.txt | cut -d: -f1)
years=$(sed -n "$((first - 4))p" plain.txt | grep -oE '[0-9]+ *$' | tr -d ' ')
steps=$(sed -n "$((first - 3))p" plain.txt | grep -oE '[0-9]+ *$' | tr -d ' ')
periods=$(tail -n +"$first" plain.txt | grep -m1 -v -n '^CL' | cut -d: -f1)
periods=$((periods - 1))
total=$((years * periods * steps))
[ "$total" -gt 0 ] || fail "could not read the run's length ($years x $periods x $steps)"

# the step line above every profile head names year, period and step
expected=""
for ((k = 1; k <= total; k += 12)); do expected+="$k "; done
got=""
while read -r y p s; do
    got+="$(( (y - 1) * periods * steps + (p - 1) * steps + s )) "
done < <(grep -E -B1 "$profileHead" plain.txt | grep -E '^ {20}[^ ]' |
         sed -E 's/^ {20}[^0-9]*([0-9]+)   [^0-9]*([0-9]+) \(.*\)   [^0-9]*([0-9]+)$/\1 \2 \3/')
[ "$got" = "$expected" ] || fail "profile tables at steps '$got', expected '$expected'"

# the summary ends with the verdict: one row per listed step, or the verdict line alone
rows=$(grep -cE '^[ 0-9]{9} *[0-9]+\.[0-9] {4}( *-?[0-9]+\.[0-9]{4}){3}$' plain.txt)
listed=$((total < 2000 ? total : 2000))
[ "$rows" -eq 0 ] || [ "$rows" -eq "$listed" ] || fail "summary has $rows rows for $total steps"

# the same run printed: all tables to the sink, the screen shows none of them
VAPRIX_PRINTER="$work/printer.prn" "$vaprix" VAPRWORK VAPRWORK VAPRWORK 0 1023 12 0 > screen.txt < /dev/null
status=$?
[ "$status" -eq 0 ] || fail "printed batch run ended with status $status"
[ -s printer.prn ] || fail "nothing reached the printer sink"
grep -qE "$profileHead" screen.txt && fail "a profile table on the screen"
grep -q "$rule" screen.txt && fail "a report on the screen"
printedTables=$(tr -d '\r' < printer.prn | grep -cE "$profileHead")
[ "$printedTables" -eq $(( (total - 1) / 12 + 1 )) ] || fail "$printedTables printed profile tables"
feeds=$(tr -cd '\f' < printer.prn | wc -c)
# boundary report, every profile and moisture table, the summary
[ "$feeds" -ge $((printedTables * 2 + 2)) ] || fail "only $feeds form feeds"
echo "batch run: $total steps, $printedTables profile tables, $feeds form feeds"
