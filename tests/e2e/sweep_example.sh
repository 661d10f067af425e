#!/bin/bash
# The parameter study of examples/sweep. A grid on the flat roof (the vapour
# barrier's mu*d by the room's vapour pressure) agrees cell by cell with
# batch runs of the same variants made here by hand, the run's verdict and
# the assessments' verdicts included; emitting the commands, running them with xargs -P and
# collecting the folders gives the same table as the direct run; a series on
# the demo wall gives the same table one run at a time as all at once.
# Refused variants, bad values and options, names with blanks, quotes and
# glob characters, and a results folder that is empty, the root or the home
# folder behave as the script's help says.
# Arguments: vaprix, vaprinst, source directory.
set -u
vaprix=$(realpath "$1")
src=$(realpath "$3")
sweep=$src/examples/sweep/sweep.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
# the script's own temporary folders lie here, so that what they would hold
# is seen
export TMPDIR=$work/tmp
mkdir "$TMPDIR"

fail() { echo "FAIL: $*"; exit 1; }
isPng() { [ "$(head -c 8 "$1" | od -An -c | tr -d ' ')" = '211PNG\r\n032\n' ]; }
# the conclusion of a batch run's summary as printed: the last line of words
# before the rule that closes it
conclusionOf() { tr -d '\r' < "$1" | grep -v '^ *$' | grep -v '^_*$' | tail -n 1; }

# A project folder and a results folder whose names hold a blank, quotes
# and glob characters; the barrier's name too, chosen by name. The
# construction's comment, the plot's title, holds a command in backquotes
# that gnuplot would run.
roof="roof it's \"flat\" [*]"
mkdir "$roof"
cp "$src"/examples/flat-roof/FLATROOF.* "$roof"/
sed -i 's/^LA   Bitumen sheet/LA  Bit'"'"'s "sh" [*]/; s/^C1 .*\r$/C1 `touch ..\/pw` flat roof\r/' "$roof/FLATROOF.WAL"
barrier="Bit's \"sh\" [*]"
grid=(--vaprix "$vaprix" --project "$roof" --layer "$barrier" --value mud --values "0.4 4 40"
      --value2 p2 --period2 all --values2 "1200 1500 1800" --years 3 --assess din4108-3,iso13788)
out="grid it's \"q\" [*]"
"$sweep" "${grid[@]}" --jobs 4 --out "$out" > grid.txt 2> grid.err || fail "the grid ended with status $? ($(cat grid.err))"
csv=$out/sweep.csv
[ "$(head -n 1 "$csv")" = 'variant,mu*d of layer 3 [m],p2 of every period [Pa],largest water held [kg/m2],water at the end [kg/m2],verdict,DIN 4108-3 condensation,EN ISO 13788 surface,EN ISO 13788 interstitial' ] ||
    fail "sweep.csv head: $(head -n 1 "$csv")"
[ "$(cut -d, -f1-3 "$csv" | tail -n +2 | tr '\n' ' ')" = \
  "001,0.4,1200 002,0.4,1500 003,0.4,1800 004,4,1200 005,4,1500 006,4,1800 007,40,1200 008,40,1500 009,40,1800 " ] ||
    fail "the grid's rows, in order: $(cat "$csv")"
[ "$(cut -d, -f6 "$csv" | tail -n +2 | sort -u | wc -l)" -ge 2 ] || fail "the grid has one conclusion only: $(cat "$csv")"
if command -v gnuplot > /dev/null; then
    isPng "$out/map.png" || fail "map.png is not a PNG"
    # title and axes from the project, shown as they stand
    for text in '`touch ../pw` flat roof' 'μ·d of layer 3, Bit' 'p2 of every period [Pa]' 'Water accumulates from year to year'; do
        grep -qF "$text" "$out/map.svg" || fail "map.svg does not show $text"
    done
    [ -e pw ] && fail "the construction's comment was run as a command by gnuplot"
fi
[ -z "$(ls "$TMPDIR")" ] || fail "the temporary folder is left: $(ls "$TMPDIR")"

# Three cells by hand: the project edited in its fixed columns (the
# barrier's mu from mu*d and its 0.004 m, the room's vapour pressure of
# every period), three years, and the largest and the last W + Wi and the
# conclusion read from the summary VAPRIX prints, the assessments' verdicts
# from its assessment.csv.
for row in 2 6 10; do
    IFS=, read -r name mud p2 most last verdict din iso1 iso2 <<< "$(sed -n "${row}p" "$csv")"
    mkdir "hand$row"
    cp "$roof"/FLATROOF.* "hand$row"/
    (
        cd "hand$row" || exit 1
        tr -d '\r' < FLATROOF.WAL | awk -v mu="$(awk -v m="$mud" 'BEGIN { print m / 0.004 }')" '
            /^LA/ && ++n == 3 { $0 = substr($0, 1, 39) sprintf("%10.1f", mu) substr($0, 50) }
            { printf "%s\r\n", $0 }' > edited && mv edited FLATROOF.WAL
        tr -d '\r' < FLATROOF.BOC | awk -v p="$p2" '
            /^NC/ { $0 = "NC   3" }
            /^BC/ { $0 = substr($0, 1, 52) sprintf("%8d", p) }
            { printf "%s\r\n", $0 }' > edited && mv edited FLATROOF.BOC
        "$vaprix" FLATROOF FLATROOF FLATROOF 4 0 12 0 < /dev/null > report.txt &&
            "$vaprix" --csv csv --assess din4108-3,iso13788 FLATROOF FLATROOF FLATROOF 0 0 12 0 < /dev/null > assessed.txt
    ) || fail "the run by hand of variant $name failed"
    read -r rows handMost handLast <<< "$(tr -d '\r' < "hand$row/report.txt" | awk '
        /^ +[0-9]+ +[0-9]+ +[0-9]+ +[0-9.]+ +-?[0-9.]+ +[0-9.]+ +[0-9.]+$/ {
            held = $6 + $7; if (held > most) most = held; last = held; rows++
        }
        END { printf "%d %.4f %.4f", rows, most, last }')"
    [ "$rows" -eq 108 ] || fail "the run by hand of variant $name lists $rows steps, not 108"
    # W and Wi are each printed to 4 decimals
    awk -v a="$handMost $handLast" -v b="$most $last" 'BEGIN {
        split(a, x, " "); split(b, y, " ")
        exit !((x[1] - y[1])^2 <= 0.0002^2 && (x[2] - y[2])^2 <= 0.0002^2) }' ||
        fail "variant $name: the study says $most $last, the run by hand $handMost $handLast"
    [ "$verdict" = "$(conclusionOf "hand$row/report.txt")" ] ||
        fail "variant $name: the study's verdict \"$verdict\", the run's \"$(conclusionOf "hand$row/report.txt")\""
    [ "$din,$iso1,$iso2" = "$(tr -d '\r' < "hand$row/csv/assessment.csv" | awk -F, '$3 == "verdict" { printf "%s%s", sep, $5; sep = "," }')" ] ||
        fail "variant $name: the study's assessments $din,$iso1,$iso2, the run's $(grep verdict "hand$row/csv/assessment.csv")"
done
# every assessment's column holds a verdict in every row
[ "$(cut -d, -f7-9 "$csv" | tail -n +2 | grep -c '^[A-Z ]*,[A-Z ]*,[A-Z ]*$')" -eq 9 ] ||
    fail "the assessments' columns: $(cat "$csv")"

# The same study as commands for a job runner, run by xargs -P and
# collected: the same table. Before they ran, the collection names them.
commands="commands it's [*].txt"
"$sweep" "${grid[@]}" --out "$out 2" --emit-commands "$commands" > /dev/null 2> emit.err ||
    fail "--emit-commands ended with status $? ($(cat emit.err))"
[ "$(wc -l < "$commands")" -eq 9 ] || fail "not one command per variant: $(cat "$commands")"
[ -e "$out 2/sweep.csv" ] && fail "--emit-commands ran the study"
"$sweep" --collect "$out 2" > /dev/null 2> early.err
[ $? -eq 1 ] || fail "collecting variants that have not run did not end with status 1"
grep -q "variant 009 has not run" early.err || fail "the variants that have not run are not named: $(cat early.err)"
(cd / && xargs -d '\n' -n 1 -P 3 sh -c < "$work/$commands") || fail "the commands ended with status $?"
"$sweep" --collect "$out 2" > /dev/null 2> collect.err || fail "--collect ended with status $? ($(cat collect.err))"
cmp -s "$csv" "$out 2/sweep.csv" || fail "the collected table differs: $(diff "$csv" "$out 2/sweep.csv")"

# A series on the demo wall, one run at a time and three at once.
"$sweep" --vaprix "$vaprix" --values "0.04 0.08 0.12" --years 2 --steps 10 --jobs 3 --out all > /dev/null 2>&1 ||
    fail "the series on the demo wall failed"
"$sweep" --vaprix "$vaprix" --values "0.04 0.08 0.12" --years 2 --steps 10 --jobs 1 --out one > /dev/null 2>&1 ||
    fail "the series one run at a time failed"
cmp -s all/sweep.csv one/sweep.csv || fail "the table depends on how many run at once"
[ "$(cut -d, -f1,2 all/sweep.csv | tail -n +2 | tr '\n' ' ')" = "001,0.04 002,0.08 003,0.12 " ] ||
    fail "the series' rows: $(cat all/sweep.csv)"
[ "$(cut -d, -f3 all/sweep.csv | tail -n +2 | sort -u | wc -l)" -eq 3 ] ||
    fail "the three variants hold the same water: $(cat all/sweep.csv)"
if command -v gnuplot > /dev/null; then
    isPng all/sweep.png || fail "sweep.png is not a PNG"
    grep -qF 'd of layer 2, Rock wool 035 [m]' all/sweep.svg || fail "the plot's axis does not name the layer"
fi
# a conductivity written with all ten places stays apart from the thickness
"$sweep" --vaprix "$vaprix" --value lambda --values "0.03500000 0.0350000000" --years 2 --steps 10 --out wide \
    > /dev/null 2> wide.err || fail "conductivities of ten and twelve characters: $(cat wide.err)"
[ "$(cut -d, -f3,4 wide/sweep.csv | tail -n +2 | sort -u)" = "$(sed -n 3p all/sweep.csv | cut -d, -f3,4)" ] ||
    fail "the demo's conductivity written wide gives another result: $(cat wide/sweep.csv)"

# a conductivity of 0 is refused by VAPRIX, and the sweep names the variant
"$sweep" --vaprix "$vaprix" --value lambda --values "0.035 0" --out refused > /dev/null 2> refused.err
[ $? -eq 1 ] || fail "a refused variant did not end the sweep with status 1"
grep -q 'refused variant 002 (lambda = 0): .*thermal conductivity lambda 0 is below 0.0001' refused.err ||
    fail "the refused variant is not named with VAPRIX's reason: $(cat refused.err)"
[ "$(wc -l < refused/sweep.csv)" -eq 2 ] || fail "the accepted variant is not in the table"

# The series as written into the variants (no run needed to see them).
while IFS='|' read -r values expected; do
    rm -rf series
    "$sweep" --vaprix "$vaprix" --values "$values" --out series --emit-commands series.txt 2> series.err ||
        fail "--values $values: $(cat series.err)"
    [ "$(cut -d' ' -f2 series/variants/list | tr '\n' ' ')" = "$expected" ] ||
        fail "--values $values gives $(cut -d' ' -f2 series/variants/list | tr '\n' ' ')"
done <<'EOF'
0.02:0.10:5|0.02 0.04 0.06 0.08 0.10 
5:5000:4:log|5 50 500 5000 
0.1,0.2 .3  1E-3|0.1 0.2 .3 1E-3 
EOF
grep -q '^LA   Rock wool 035 *0\.1    0\.0350  ' series/variants/001/VARIANT.WAL ||
    fail "the thickness is not written where it was: $(grep '^LA' series/variants/001/VARIANT.WAL)"

# Each kind of place takes its value in its own line and column of the
# flat roof's files: the line, and how many lines of the file read so.
while IFS='|' read -r args file line count; do
    read -ra options <<< "$args"
    rm -rf place
    "$sweep" --vaprix "$vaprix" --project "$src/examples/flat-roof" "${options[@]}" --out place \
        --emit-commands place.txt 2> place.err || fail "$args: $(cat place.err)"
    [ "$(tr -d '\r' < "place/variants/001/$file" | grep -c "$line")" -eq "$count" ] ||
        fail "$args: not $count lines $line in $(cat "place/variants/001/$file")"
done <<'EOF'
--value alpha --surface Interior --values 7.5|VARIANT.WAL|^BR        Interior       7.5  0.008400$|1
--value mud --surface left --values 2E-3|VARIANT.WAL|^BL        Exterior      23.0      2E-3$|1
--value mud --layer 1 --values 50|VARIANT.WAL|^LA   Polym bitumen    0.0050    0.1700      10000 0.0E+00|1
--value lambda --layer 5 --values 0.7|VARIANT.WAL|^LA  Gypsum plaster    0.0100       0.7 *10.0 1 |1
--value theta1 --period January --values -12.5|VARIANT.BOC|^BC         January   31.0000   -12.5     478    20.0    1169$|1
--value p2 --period all --values 1300|VARIANT.BOC|^BC .*    1300$|12
--value p1 --period September --values 1000|VARIANT.BOC|^BC       September   30.0000    14.0    1000    22.0|1
--value d --values 0.1 --years 4 --steps 2|VARIANT.BOC|^N[CS]   [42]$|2
EOF

# Bad values and options never reach a project file and end with status 2
# and the reason; a value is not a file-name pattern, and a backslash does
# not make a number.
mkdir -p globbed home/.config && touch globbed/0.05
mkdir -p foreign/variants && touch foreign/variants/keep
while IFS='|' read -r option value reason; do
    (cd globbed && HOME=$work/home "$sweep" --vaprix "$vaprix" "$option" "$value" --values 0.1 2> ../bad.err > /dev/null)
    status=$?
    [ "$status" -eq 2 ] || fail "$option \"$value\" ended with status $status"
    grep -qF -- "$reason" bad.err || fail "$option \"$value\": no reason \"$reason\" in $(cat bad.err)"
done <<'EOF'
--layer|Bitumen sheet|has no layer "Bitumen sheet"
--layer|5|has no layer "5"
--value|rho|--value is d, lambda, mu, mud, alpha, theta1, p1, theta2 or p2, not rho
--out||--out names no folder
--out|/|--out is the root folder
--out|../home|--out is the home folder
--out|../home/.config/..|--out is the home folder
--out|../foreign|variants was not made by this script
--assess|din4108-9|--assess din4108-9: vaprix: --assess takes
EOF
[ -e foreign/variants/keep ] || fail "a folder of variants the script did not make was removed"
[ -e /variants ] && fail "variants were written into the root folder"
while IFS='|' read -r values reason; do
    (cd globbed && "$sweep" --vaprix "$vaprix" --values "$values" --out out 2> ../bad.err > /dev/null)
    status=$?
    [ "$status" -eq 2 ] || fail "--values \"$values\" ended with status $status"
    grep -qF -- "$reason" bad.err || fail "--values \"$values\": no reason \"$reason\" in $(cat bad.err)"
    [ -e globbed/out ] && fail "--values \"$values\": something was written"
done <<'EOF'
0.04 0.1;rm|the value "0.1;rm" is not a number
0.04 -0.05|the value -0.05 is below 0, and a thickness cannot be
0.0?|the value "0.0?" is not a number
0.08\c|the value "0.08\c" is not a number
1:2|is not FROM:TO:COUNT
0:1:5:log|a logarithmic series runs between values above 0
EOF
echo "sweep example: ok"
