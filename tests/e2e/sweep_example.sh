#!/bin/bash
# The parameter study of examples/sweep on three thicknesses of the rock wool:
# its table agrees with three batch runs of the same variants made here by
# hand, it is the same whether the runs go one at a time or all at once, a
# variant VAPRIX refuses is named with VAPRIX's reason, and a value that is
# not a number is refused before anything runs.
# Arguments: vaprix, vaprinst, source directory.
set -u
vaprix=$(realpath "$1")
src=$(realpath "$3")
sweep=$src/examples/sweep/sweep.sh
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1

fail() { echo "FAIL: $*"; exit 1; }

"$sweep" --vaprix "$vaprix" --values "0.04 0.08 0.12" --years 2 --steps 10 --jobs 3 --out all \
    > all.txt 2> all.err || fail "the sweep ended with status $? ($(cat all.err))"
[ "$(wc -l < all/sweep.csv)" -eq 4 ] || fail "sweep.csv is not a header and three rows: $(cat all/sweep.csv)"
head -n 1 all/sweep.csv | grep -q '^variant,d,largest water held \[kg/m2\],water at the end \[kg/m2\],verdict$' ||
    fail "sweep.csv head: $(head -n 1 all/sweep.csv)"
[ "$(cut -d, -f1,2 all/sweep.csv | tail -n +2 | tr '\n' ' ')" = "001,0.04 002,0.08 003,0.12 " ] ||
    fail "variants out of order: $(cat all/sweep.csv)"
if command -v gnuplot >/dev/null; then
    [ "$(head -c 8 all/sweep.png | od -An -c | tr -d ' ')" = '211PNG\r\n032\n' ] || fail "sweep.png is not a PNG"
fi

# one at a time gives the same table
"$sweep" --vaprix "$vaprix" --values "0.04 0.08 0.12" --jobs 1 --out one > /dev/null 2>&1 ||
    fail "the sweep one run at a time failed"
cmp -s all/sweep.csv one/sweep.csv || fail "the table depends on how many run at once"

# The same three variants by hand: the demo project with the thickness of
# its second layer (the rock wool) edited, two years of ten steps a period, and the largest and the
# last W + Wi read from the summary table VAPRIX prints.
for row in 2 3 4; do
    line=$(sed -n "${row}p" all/sweep.csv)
    d=$(echo "$line" | cut -d, -f2)
    mkdir "hand$row"
    cp "$src"/examples/demo/* "hand$row"/
    (
        cd "hand$row" || exit 1
        # the second layer line's thickness, columns 19 to 28
        tr -d '\r' < VAPRWORK.WAL | awk -v d="$d" '
            /^LA/ && ++n == 2 { $0 = substr($0, 1, 18) sprintf("%10.4f", d) substr($0, 29) }
            { printf "%s\r\n", $0 }' > edited && mv edited VAPRWORK.WAL
        [ "$(grep '^LA' VAPRWORK.WAL | sed -n 2p | cut -c19-28)" = "$(printf '%10.4f' "$d")" ] || exit 1
        sed -i 's/^NC .*\r$/NC   2\r/; s/^NS .*\r$/NS  10\r/' VAPRWORK.BOC
        "$vaprix" VAPRWORK VAPRWORK VAPRWORK 4 0 12 0 < /dev/null > report.txt
    ) || fail "the run by hand of d = $d failed"
    expected=$(tr -d '\r' < "hand$row/report.txt" | awk '
        /^ +[0-9]+ +[0-9]+ +[0-9]+ +[0-9.]+ +-?[0-9.]+ +[0-9.]+ +[0-9.]+$/ {
            held = $6 + $7; if (held > most) most = held; last = held; rows++
        }
        END { printf "%d %.4f %.4f", rows, most, last }')
    read -r rows most last <<< "$expected"
    [ "$rows" -eq 240 ] || fail "the run by hand of d = $d lists $rows steps, not 240"
    got=$(echo "$line" | cut -d, -f3,4 | tr , ' ')
    awk -v a="$most $last" -v b="$got" 'BEGIN {
        split(a, x, " "); split(b, y, " ")
        # W and Wi are each printed to 4 decimals
        exit !((x[1] - y[1])^2 <= 0.0002^2 && (x[2] - y[2])^2 <= 0.0002^2) }' ||
        fail "d = $d: the sweep says $got, the run by hand $most $last"
done
# each variant ran its own thickness
[ "$(cut -d, -f3 all/sweep.csv | tail -n +2 | sort -u | wc -l)" -eq 3 ] ||
    fail "the three variants hold the same water: $(cat all/sweep.csv)"

# a conductivity of 0 is refused by VAPRIX, and the sweep names the variant
"$sweep" --vaprix "$vaprix" --value lambda --values "0.035 0" --out refused > refused.txt 2> refused.err
status=$?
[ "$status" -eq 1 ] || fail "a refused variant ended the sweep with status $status"
grep -q 'refused variant 002 (lambda = 0): .*thermal conductivity lambda 0 is below 0.0001' refused.err ||
    fail "the refused variant is not named with VAPRIX's reason: $(cat refused.err)"
[ "$(wc -l < refused/sweep.csv)" -eq 2 ] || fail "the accepted variant is not in the table"

# a value that is not a number never reaches a project file
"$sweep" --vaprix "$vaprix" --values "0.04 0.1;rm" --out bad > /dev/null 2> bad.err
[ $? -eq 2 ] || fail "a value that is not a number was not refused"
grep -q 'the value "0.1;rm" is not a number' bad.err || fail "no reason for the refused value: $(cat bad.err)"
[ -e bad/variants ] && fail "variants were written for a refused list of values"
"$sweep" --vaprix "$vaprix" --values "0.04 -0.05" --out negative > /dev/null 2> negative.err
[ $? -eq 2 ] || fail "a negative thickness was not refused"
grep -q 'the value -0.05 is below 0' negative.err || fail "no reason for the negative value: $(cat negative.err)"

# Values and paths are data, never shell words or plot commands.
# A folder name with a blank whose first word is a script: the runs are
# handed over whole, so that script never runs.
printf '#!/bin/sh\necho ran > "%s/decoy.ran"\n' "$work" > decoy
"$sweep" --vaprix "$vaprix" --values "0.08" --out "decoy folder" > /dev/null 2> blank.err ||
    fail "a result folder with a blank in its name: $(cat blank.err)"
[ -e decoy.ran ] && fail "a word of the result folder's name was run as a script"
[ "$(cut -d, -f3,4 "decoy folder/sweep.csv" | tail -n 1)" = "$(sed -n 3p all/sweep.csv | cut -d, -f3,4)" ] ||
    fail "the run in a folder with a blank: $(cat "decoy folder/sweep.csv")"
# a value is not a file-name pattern, and a backslash does not make a number
mkdir globbed && touch globbed/0.05
for v in '0.0?' '0.08\c'; do
    (cd globbed && "$sweep" --vaprix "$vaprix" --values "$v" --out out) > /dev/null 2> value.err
    [ $? -eq 2 ] || fail "the value $v was taken as $(cat globbed/out/variants/*/value 2>/dev/null)"
    grep -qF "the value \"$v\" is not a number" value.err || fail "no reason for the value $v: $(cat value.err)"
done
# a conductivity written with all ten places stays apart from the thickness
"$sweep" --vaprix "$vaprix" --value lambda --values "0.03500000 0.0350000000" --out wide > /dev/null 2> wide.err ||
    fail "conductivities of ten and twelve characters: $(cat wide.err)"
[ "$(cut -d, -f3,4 wide/sweep.csv | tail -n +2 | sort -u)" = "$(sed -n 3p all/sweep.csv | cut -d, -f3,4)" ] ||
    fail "the demo's conductivity written wide gives another result: $(cat wide/sweep.csv)"
# a layer name that gnuplot would run as a command is shown as it stands
if command -v gnuplot >/dev/null; then
    mkdir -p tree/examples tree/data
    cp -r "$src/examples/sweep" "$src/examples/demo" tree/examples/
    cp "$src/data/vaprmess.txt" tree/data/
    rm -rf tree/examples/sweep/results
    sed -i 's/^LA   Rock wool 035/LA   `touch pwned`/' tree/examples/demo/VAPRWORK.WAL
    tree/examples/sweep/sweep.sh --vaprix "$vaprix" --values "0.04 0.08" --out named > /dev/null 2> named.err ||
        fail "the sweep of a layer named with backquotes: $(cat named.err)"
    [ -e named/pwned ] && fail "the layer's name was run as a command by gnuplot"
    [ -s named/sweep.png ] || fail "no plot for the layer named with backquotes"
fi
echo "sweep example: ok"
