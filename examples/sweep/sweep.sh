#!/bin/sh
# A parameter study on the demo construction: one value of one layer is given
# a series of values, one project is written per variant, VAPRIX runs every
# variant as its own batch run (all at once, as many as there are cores), and
# the summaries of the runs are gathered into one table and one plot.
#
#   examples/sweep/sweep.sh [options]
#
#   --layer N        the layer of examples/demo/VAPRWORK.WAL to vary (default 2,
#                    the rock wool)
#   --value NAME     d (thickness, m), lambda (W/(m K)) or mu (default d)
#   --values "V ..." the values, in the order of the table (default: 0.02 to
#                    0.40 m in 20 steps)
#   --years N        years of the demo climate to run (default 2)
#   --steps N        steps per period (default 10)
#   --jobs N         runs at the same time (default: the number of cores)
#   --out DIR        where the variants and the results go (default
#                    examples/sweep/results)
#   --vaprix PATH    the program to run (default: build/src/vaprix, built first)
#
# Writes DIR/sweep.csv, DIR/sweep.txt and DIR/sweep.png (gnuplot), and one
# folder per variant under DIR/variants with its project files, its run.sh,
# the report and the run's summary.csv. Ends with status 1 when VAPRIX
# refused a variant, naming it and giving VAPRIX's reason; 2 for bad options.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)
demo=$root/examples/demo

layer=2
value=d
values="0.02 0.04 0.06 0.08 0.10 0.12 0.14 0.16 0.18 0.20 0.22 0.24 0.26 0.28 0.30 0.32 0.34 0.36 0.38 0.40"
years=2
steps=10
jobs=$(nproc 2>/dev/null || echo 2)
out=$here/results
vaprix=

usage() { sed -n '2,25s/^# \{0,1\}//p' "$0"; }
# texts from outside (values, names, VAPRIX's reasons) go out as they stand:
# printf, since echo would take a backslash in them for an escape
say() { printf 'sweep: %s\n' "$*" >&2; }
refuse() { say "$@"; exit 2; }
# a whole number from $2 to $3
within() {
    case $1 in '' | *[!0-9]*) return 1 ;; esac
    [ "${#1}" -le 4 ] && [ "$1" -ge "$2" ] && [ "$1" -le "$3" ]
}

while [ $# -gt 0 ]; do
    case $1 in --help | -h) usage; exit 0 ;; esac
    [ $# -ge 2 ] || refuse "$1 needs a value"
    case $1 in
    --layer) layer=$2 ;;
    --value) value=$2 ;;
    --values) values=$2 ;;
    --years) years=$2 ;;
    --steps) steps=$2 ;;
    --jobs) jobs=$2 ;;
    --out) out=$2 ;;
    --vaprix) vaprix=$2 ;;
    *) refuse "unknown option $1 (see --help)" ;;
    esac
    shift 2
done

case $value in
d) field=1 unit=m label="d" what="thickness" ;;
lambda) field=2 unit="W/(m K)" label="lambda" what="thermal conductivity" ;;
mu) field=3 unit="-" label="mu" what="vapour resistance factor" ;;
*) refuse "--value is d, lambda or mu, not $value" ;;
esac
layers=$(grep -c '^LA' "$demo/VAPRWORK.WAL")
within "$layer" 1 "$layers" || refuse "--layer is a layer of the demo construction, 1 to $layers"
layerName=$(grep '^LA' "$demo/VAPRWORK.WAL" | sed -n "${layer}p" | cut -c4-18 | sed 's/^ *//')
within "$years" 1 999 || refuse "--years is 1 to 999"
within "$steps" 1 999 || refuse "--steps is 1 to 999"
within "$jobs" 1 9999 || refuse "--jobs is 1 to 9999"
# The values are split at blanks and never taken as file-name patterns.
set -f
count=0
for v in $values; do
    # a plain decimal number; the value goes into a project file as it stands
    printf '%s\n' "$v" | grep -Eq '^-?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][-+]?[0-9]+)?$' ||
        refuse "the value \"$v\" is not a number"
    # VAPRIX runs a layer of negative thickness, conductivity or resistance
    # factor and reports nonsense; 0 it judges itself
    case $v in -*) refuse "the value $v is below 0, and a $what cannot be" ;; esac
    count=$((count + 1))
done
[ "$count" -ge 1 ] || refuse "--values names no value"
[ "$count" -le 999 ] || refuse "at most 999 variants"

if [ -z "$vaprix" ]; then
    # the program of this clone, built if need be (Debian packages as make says)
    make -s -C "$root" packages >&2
    cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$root/build" -j "$jobs" --target vaprix >/dev/null
    vaprix=$root/build/src/vaprix
fi
[ -x "$vaprix" ] || refuse "$vaprix is not a program"
vaprix=$(cd "$(dirname "$vaprix")" && pwd)/$(basename "$vaprix")

# One folder per variant: the demo project with the one value changed, and the
# command that runs it.
rm -rf "$out/variants"
mkdir -p "$out/variants"
out=$(cd "$out" && pwd)
quoted=$(printf '%s' "$vaprix" | sed "s/'/'\\\\''/g")
n=0
for v in $values; do
    n=$((n + 1))
    name=$(printf '%03d' "$n")
    dir=$out/variants/$name
    mkdir "$dir"
    printf '%s\n' "$v" > "$dir/value"
    # layer lines: key, separator and the 15-character name, then seven
    # numbers; the one asked for is replaced, the others kept as written. A
    # conductivity that fills its ten places gets a blank before it, as
    # VAPRIX writes it, so that it never runs into the thickness.
    tr -d '\r' < "$demo/VAPRWORK.WAL" | awk -v layer="$layer" -v field="$field" -v v="$v" '
        /^LA/ && ++seen == layer {
            head = substr($0, 1, 18)
            split(substr($0, 19), n, " ")
            n[field] = v
            lambda = sprintf("%10s", n[2])
            if (substr(lambda, 1, 1) != " ") lambda = " " lambda
            $0 = sprintf("%s%10s%s %10s %s %s %s %s", head, n[1], lambda, n[3], n[4], n[5], n[6], n[7])
        }
        { printf "%s\r\n", $0 }' > "$dir/VARIANT.WAL"
    tr -d '\r' < "$demo/VAPRWORK.BOC" | awk -v years="$years" -v steps="$steps" '
        /^NC/ { $0 = sprintf("NC %3d", years) }
        /^NS/ { $0 = sprintf("NS %3d", steps) }
        { printf "%s\r\n", $0 }' > "$dir/VARIANT.BOC"
    cp "$demo/VAPRWORK.PRT" "$dir/VARIANT.PRT"
    cp "$demo/VAPRWORK.PRM" "$dir/VAPRWORK.PRM"
    # report 3 (the summary) as text, nothing printed, output interval 12,
    # the run as entered; the summary of every step in csv/summary.csv
    cat > "$dir/run.sh" <<EOF
#!/bin/sh
cd "\$(dirname "\$0")" || exit 1
'$quoted' --csv csv VARIANT VARIANT VARIANT 4 0 12 0 < /dev/null > report.txt 2> error.txt
echo \$? > status
EOF
done
set +f

# Every run is one process with files in and files out. The commands are
# handed over as whole names, ended by a NUL, so that a blank, a quote or a
# line end in the result folder's name never splits one.
say "$n variants of $label of layer $layer ($layerName), $jobs at a time"
if command -v parallel >/dev/null 2>&1 && parallel --version 2>/dev/null | grep -q 'GNU parallel'; then
    find "$out/variants" -name run.sh -print0 | sort -z | parallel --will-cite -0 -j "$jobs" sh
else
    find "$out/variants" -name run.sh -print0 | sort -z | xargs -0 -P "$jobs" -n 1 sh
fi

# The table, in the order of the variants whatever order the runs ended in.
# The verdict is the run's own: the summary ends with message 117 when
# nothing condensed, with 118 when less than 0.001 kg/m2 was ever held.
message() { sed -n "$1p" "$root/data/vaprmess.txt" | tr -d '\r' | sed 's/^ *//; s/ *$//'; }
nothingCondensed=$(message 117)
littleHeld=$(message 118)
refused=
{
    echo "variant,$label,largest water held [kg/m2],water at the end [kg/m2],verdict"
    for dir in "$out"/variants/*/; do
        dir=${dir%/}
        name=$(basename "$dir")
        v=$(cat "$dir/value")
        status=$(cat "$dir/status" 2>/dev/null || echo none)
        if [ "$status" != 0 ] || [ ! -s "$dir/csv/summary.csv" ]; then
            reason=$(head -n 1 "$dir/error.txt" 2>/dev/null | tr -d '\r')
            [ -n "$reason" ] || reason=$(grep -v '^[[:space:]_]*$' "$dir/report.txt" 2>/dev/null | tail -n 1 | tr -d '\r')
            say "VAPRIX refused variant $name ($label = $v): ${reason:-exit status $status}"
            refused="$refused $name"
            continue
        fi
        if grep -qF "$nothingCondensed" "$dir/report.txt"; then
            verdict="no condensation"
        elif grep -qF "$littleHeld" "$dir/report.txt"; then
            verdict="condensate below 0.001 kg/m2"
        else
            verdict="water held"
        fi
        # summary.csv: year, period, period name, step, elapsed days, net
        # condensation, W, Wi; the name may hold commas, so W and Wi are
        # read from the end of the row
        awk -F, -v name="$name" -v v="$v" -v verdict="$verdict" '
            NR == 1 { next }
            {
                held = $(NF - 1) + $NF
                if (held > most) most = held
                last = held
            }
            END { printf "%s,%s,%.4f,%.4f,%s\n", name, v, most, last, verdict }' "$dir/csv/summary.csv"
    done
} > "$out/sweep.csv"

awk -F, -v unit="$unit" '
    NR == 1 { printf "%-8s %12s %14s %14s  %s\n", $1, $2 " [" unit "]", "held at most", "held at end", $5; next }
    { printf "%-8s %12s %14s %14s  %s\n", $1, $2, $3, $4, $5 }' "$out/sweep.csv" > "$out/sweep.txt"
cat "$out/sweep.txt"

rm -f "$out/sweep.png"
if ! command -v gnuplot >/dev/null 2>&1; then
    echo "sweep: no plot, gnuplot is not installed (Debian: apt-get install gnuplot-nox)" >&2
elif [ "$(wc -l < "$out/sweep.csv")" -lt 3 ]; then
    echo "sweep: no plot of fewer than two variants" >&2
else
    # values over two decades or more on a logarithmic axis
    logscale=$(awk -F, 'NR > 1 { if (NR == 2 || $2 < min) min = $2; if (NR == 2 || $2 > max) max = $2 }
                        END { print (min > 0 && max / min >= 100) ? "set logscale x" : "" }' "$out/sweep.csv")
    # gnuplot is given no path and no text from outside as a command: it runs
    # in the results folder, and the layer's name stands in a single-quoted
    # string (its quotes doubled), where gnuplot neither runs a backquoted
    # command nor reads escapes, shown without text markup
    plotName=$(printf '%s' "$layerName" | sed "s/'/''/g")
    (cd "$out" && gnuplot) <<EOF
set terminal png size 640,400
set output "sweep.png"
set datafile separator ","
set key below
set grid
set yrange [0:*]
$logscale
set xlabel '$label of layer $layer, $plotName [$unit]' noenhanced
set ylabel "water held, W + Wi [kg/m2]"
set title "Demo wall over $years years of its climate"
plot "sweep.csv" using 2:3 every ::1 with linespoints lw 2 pt 7 title "largest water held", \
     "" using 2:4 every ::1 with linespoints lw 2 pt 5 title "water held at the end of year $years"
EOF
fi

if [ -n "$refused" ]; then
    echo "sweep: refused by VAPRIX:$refused" >&2
    exit 1
fi
