#!/bin/sh
# A parameter study on any project: one value (or two, for a grid) of the
# construction or the boundary conditions is given a series of values, one
# project is written per variant, VAPRIX runs every variant as its own batch
# run, and the summaries of the runs are gathered into one table and a plot.
#
#   examples/sweep/sweep.sh [options]
#
#   --project DIR        the project: the construction (.WAL), boundary
#                        conditions (.BOC) and heading (.PRT) in DIR, the only
#                        one of its kind or else VAPRWORK (default examples/demo)
#   --construction FILE, --boundary FILE, --heading FILE
#                        one of the three named instead
#   --value NAME         what varies: d, lambda, mu or mud (mu*d) of a layer;
#                        alpha or mud of a surface; theta1, p1, theta2 or p2 of
#                        a period (default d)
#   --layer N|NAME       the layer, by number or name (default 2)
#   --surface S          the surface: left, right or its name
#   --period N|NAME|all  the period, by number or name, or every period
#   --values LIST        the values: "V V ..." (blanks or commas), or
#                        FROM:TO:COUNT evenly spaced, FROM:TO:COUNT:log evenly
#                        on a logarithmic scale (default for d 0.02:0.40:20)
#   --value2, --layer2, --surface2, --period2, --values2
#                        a second value: every pair of the two series is run
#                        (a grid); the place defaults to that of the first
#   --years N, --steps N years and steps per period (default: the project's)
#   --assess LIST        the runs also assess the construction (VAPRIX's
#                        --assess: din4108-3, iso13788, din4108-2, all); their
#                        verdicts are further columns of the table
#   --jobs N             runs at the same time (default: the number of cores)
#   --out DIR            where the variants and the results go (default
#                        examples/sweep/results)
#   --vaprix PATH        the program to run (default: build/src/vaprix, built first)
#   --emit-commands FILE write the variants and one shell command per variant
#                        into FILE, and run none of them
#   --collect DIR        gather the finished variants of DIR (an --out of an
#                        earlier --emit-commands) into the table and plots
#
# Writes DIR/sweep.csv and DIR/sweep.txt (the table) and DIR/sweep.png and
# .svg (one value) or DIR/map.png and .svg (a grid), and one folder per
# variant under DIR/variants with its project, its run.sh, the report and the
# run's csv/summary.csv. Ends with status 1 when VAPRIX refused a variant (or
# one has not run), naming it with VAPRIX's reason; 2 for bad options.
set -eu

here=$(cd "$(dirname "$0")" && pwd)
root=$(cd "$here/../.." && pwd)

usage() { sed -n '2,40s/^# \{0,1\}//p' "$0"; }
# texts from outside (values, names, VAPRIX's reasons) go out as they stand:
# printf, since echo would take a backslash in them for an escape
say() { printf 'sweep: %s\n' "$*" >&2; }
refuse() { say "$@"; exit 2; }
# a whole number from $2 to $3
within() {
    case $1 in '' | *[!0-9]*) return 1 ;; esac
    [ "${#1}" -le 6 ] && [ "$1" -ge "$2" ] && [ "$1" -le "$3" ]
}
# a text as one word of a shell command: in single quotes, its own quotes
# closed, escaped and opened again
quoted() { printf "'%s'" "$(printf '%s' "$1" | sed "s/'/'\\\\''/g")"; }
lineEnd='
'
# "1 variant", "2 variants"
counted() { if [ "$1" = 1 ]; then printf '1 %s\n' "$2"; else printf '%s %ss\n' "$1" "$2"; fi; }
hasLineEnd() { case $1 in *"$lineEnd"*) return 0 ;; esac; return 1; }

project= construction= boundary= heading=
layer= surface= period=
# value and values stay unset until given: the default study is that of d
value2= values2= layer2= surface2= period2=
years= steps= assess=
jobs=$(nproc 2>/dev/null || echo 2)
out=$here/results
outGiven=
vaprix=
emit= collect=

while [ $# -gt 0 ]; do
    case $1 in --help | -h) usage; exit 0 ;; esac
    [ $# -ge 2 ] || refuse "$1 needs a value"
    case $1 in
    --project) project=$2 ;;
    --construction) construction=$2 ;;
    --boundary) boundary=$2 ;;
    --heading) heading=$2 ;;
    --value) value=$2 ;;
    --values) values=$2 ;;
    --layer) layer=$2 ;;
    --surface) surface=$2 ;;
    --period) period=$2 ;;
    --value2) value2=$2 ;;
    --values2) values2=$2 ;;
    --layer2) layer2=$2 ;;
    --surface2) surface2=$2 ;;
    --period2) period2=$2 ;;
    --years) years=$2 ;;
    --steps) steps=$2 ;;
    --assess) assess=$2; [ -n "$assess" ] || refuse "--assess needs a list of assessments" ;;
    --jobs) jobs=$2 ;;
    --out) out=$2 outGiven=1 ;;
    --vaprix) vaprix=$2 ;;
    --emit-commands) emit=$2; [ -n "$emit" ] || refuse "--emit-commands needs a file name" ;;
    --collect) collect=$2; [ -n "$collect" ] || refuse "--collect needs a folder" ;;
    *) refuse "unknown option $1 (see --help)" ;;
    esac
    shift 2
done
within "$jobs" 1 9999 || refuse "--jobs is 1 to 9999"

# The results folder: never empty (an unset variable of a caller), never the
# root or the home folder, never a folder of variants that this script did
# not make; only what it made is removed.
studyMark="# variants of a parameter study made by examples/sweep/sweep.sh"
if [ -n "$collect" ]; then
    [ -z "$outGiven" ] || refuse "--collect names the folder; --out is not given with it"
    out=$collect
fi
[ -n "$out" ] || refuse "--out names no folder"
hasLineEnd "$out" && refuse "--out holds a line end"
if [ -d "$out" ]; then
    real=$(cd -P -- "$out" && pwd -P)
    home=$(cd -P -- "${HOME:-/}" 2>/dev/null && pwd -P || echo /)
    [ "$real" != / ] || refuse "--out is the root folder"
    [ "$real" != "$home" ] || refuse "--out is the home folder; name a folder for the study in it"
fi
madeBySweep() { [ -f "$1/variants/study" ] && [ "$(head -n 1 "$1/variants/study")" = "$studyMark" ]; }

# ---------------------------------------------------------------- collect --
# The table, the plots and the status, from the variant folders and their
# study file alone, so that runs made anywhere are gathered alike.
studyValue() { sed -n "s/^$1=//p" "$out/variants/study" | head -n 1; }

collectStudy() {
    madeBySweep "$out" || refuse "$out holds no parameter study (no variants/study)"
    out=$(cd -- "$out" && pwd)
    work=$(mktemp -d)
    trap 'rm -rf "$work"' EXIT
    status=0
    # the summary report is found by its title, from the message table
    message() { sed -n "$1p" "$root/data/vaprmess.txt" | tr -d '\r' | sed 's/^ *//; s/ *$//'; }
    SUMMARY1=$(message 142) SUMMARY2=$(message 143) \
    VARIANTS=$out/variants OUT=$out WORK=$work \
    GRID=$(studyValue grid) CSV1=$(studyValue csv1) CSV2=$(studyValue csv2) \
    SHORT1=$(studyValue short1) SHORT2=$(studyValue short2) \
        LC_ALL=C awk -f "$here/collect.awk" || status=$?
    [ "$status" -le 1 ] || exit "$status"
    cat "$out/sweep.txt"

    rm -f "$out/sweep.png" "$out/sweep.svg" "$out/map.png" "$out/map.svg"
    rows=$(($(wc -l < "$out/sweep.csv") - 1))
    if ! command -v gnuplot >/dev/null 2>&1; then
        say "no plot, gnuplot is not installed (Debian: apt-get install gnuplot-nox)"
    elif [ "$(studyValue grid)" = 1 ]; then
        if [ "$rows" -lt 1 ]; then
            say "no map of no variants"
        else
            ACCUMULATES=$(message 199) LC_ALL=C awk -v logx="$(studyValue log1)" -v logy="$(studyValue log2)" \
                -v work="$work" -f "$here/map.awk" "$work/results"
            # gnuplot is given no text from outside as a command: the titles
            # and labels are arguments, the data its own files in $work
            if (cd "$work" && gnuplot -c "$here/map.gp" "$(studyValue title1)" "$(studyValue title2)" \
                "$(studyValue axis1)" "$(studyValue axis2)" "$(studyValue log1)" "$(studyValue log2)"); then
                mv "$work/map.png" "$work/map.svg" "$out/"
            else
                say "gnuplot could not draw the map"
                status=1
            fi
        fi
    elif [ "$rows" -lt 2 ]; then
        say "no plot of fewer than two variants"
    else
        cp "$out/sweep.csv" "$work/sweep.csv"
        if (cd "$work" && gnuplot -c "$here/line.gp" "$(studyValue title1)" "$(studyValue title2)" \
            "$(studyValue axis1)" "$(studyValue log1)" "$(studyValue years)"); then
            mv "$work/sweep.png" "$work/sweep.svg" "$out/"
        else
            say "gnuplot could not draw the plot"
            status=1
        fi
    fi
    exit "$status"
}
if [ -n "$collect" ]; then
    [ -z "$emit" ] || refuse "--emit-commands and --collect are two steps of a study: give one of them"
    collectStudy
fi

# ---------------------------------------------------------------- project --
[ -n "$project" ] || project=$root/examples/demo
[ -d "$project" ] || refuse "--project $project is not a folder"
# the one file of its kind in the project, or VAPRWORK of that kind
projectFile() {
    if [ -e "$project/VAPRWORK.$1" ]; then
        printf '%s\n' "$project/VAPRWORK.$1"
        return
    fi
    found= several=
    for f in "$project"/*."$1"; do
        [ -f "$f" ] || continue
        [ -z "$found" ] || several=1
        found=$f
    done
    [ -z "$several" ] || refuse "$project holds several .$1 files and no VAPRWORK.$1: name one with --$2"
    printf '%s\n' "$found"
}
[ -n "$construction" ] || construction=$(projectFile WAL construction)
[ -n "$boundary" ] || boundary=$(projectFile BOC boundary)
[ -n "$heading" ] || heading=$(projectFile PRT heading)
[ -n "$construction" ] || refuse "$project holds no construction (.WAL file)"
[ -n "$boundary" ] || refuse "$project holds no boundary conditions (.BOC file)"
for f in "$construction" "$boundary" ${heading:+"$heading"}; do
    [ -f "$f" ] && [ -r "$f" ] || refuse "$f is not a file that can be read"
done
absolute() { printf '%s/%s\n' "$(cd -- "$(dirname -- "$1")" && pwd)" "$(basename -- "$1")"; }
construction=$(absolute "$construction")
boundary=$(absolute "$boundary")
[ -z "$heading" ] || heading=$(absolute "$heading")

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The names and comments as the user sees and types them: the files hold
# code page 437, the terminal UTF-8.
readable() { tr -d '\r' < "$1" | iconv -f CP437 -t UTF-8; }
readable "$construction" > "$work/wal"
readable "$boundary" > "$work/boc"
# trimmed names of the lines of one key, one per line
names() { awk -v key="$1" 'substr($0, 1, 2) == key {
    n = substr($0, 4, 15); sub(/^ +/, "", n); sub(/ +$/, "", n); print n }' "$2"; }
names LA "$work/wal" > "$work/layers"
names BC "$work/boc" > "$work/periods"
comment() { sed -n 's/^C1 *//p' "$1" | head -n 1 | sed 's/ *$//'; }

# The line of the list $2 that is $1 (a number within its lines, or the one
# name), or a refusal naming what $3 holds.
lineOf() {
    count=$(wc -l < "$2")
    if within "$1" 1 "$count"; then
        index=$1
        return
    fi
    index=$(NAME=$1 awk '$0 == ENVIRON["NAME"] { printf "%s%d", sep, NR; sep = " " }' "$2")
    case $index in
    '') refuse "$3 no $4 \"$1\": they are 1 to $count ($(paste -sd, "$2" | sed 's/,/, /g'))" ;;
    *' '*) refuse "several $4s are named \"$1\" ($index): give the number" ;;
    esac
}

# What varies, for value 1 or 2: sets kind (LA, SF or BC), index (the line
# of that kind; 0 = every period), field (the number after the name),
# fromMud (mu follows from mu*d and the thickness), the labels and whether
# the value may be below 0.
# Adding a value: a row here; the file line it changes takes it as it is.
describe() {
    q=$1 lay=$2 surf=$3 per=$4
    kind= fromMud=0 negative=0 what=
    case $q in
    d) kind=LA field=1 short=d greek=d unit=m plotUnit=m what="a thickness" ;;
    lambda) kind=LA field=2 short=lambda greek="λ" unit="W/(m K)" plotUnit="W/(m·K)" what="a thermal conductivity" ;;
    mu) kind=LA field=3 short=mu greek="μ" unit=- plotUnit=– what="a vapour resistance factor" ;;
    mud)
        short="mu*d" greek="μ·d" unit=m plotUnit=m what="an equivalent air-layer thickness"
        if [ -n "$surf" ]; then kind=SF field=2; else kind=LA field=3 fromMud=1; fi ;;
    alpha) kind=SF field=1 short=alpha greek="α" unit="W/(m2 K)" plotUnit="W/(m²·K)" what="a heat transfer coefficient" ;;
    theta1 | theta2) kind=BC short=$q greek="θ${q#theta}" unit=C plotUnit="°C" negative=1 ;;
    p1 | p2) kind=BC short=$q greek=$q unit=Pa plotUnit=Pa what="a vapour pressure" ;;
    *) refuse "$5 is d, lambda, mu, mud, alpha, theta1, p1, theta2 or p2, not $q" ;;
    esac
    case $q in theta1) field=2 ;; p1) field=3 ;; theta2) field=4 ;; p2) field=5 ;; esac
    case $kind in
    LA)
        [ -z "$surf$per" ] || refuse "$5 $q is a value of a layer: give --layer, not --surface or --period"
        lineOf "${lay:-2}" "$work/layers" "the construction has" layer
        name=$(sed -n "${index}p" "$work/layers")
        place="of layer $index" plotPlace="of layer $index, $name" ;;
    SF)
        [ -z "$lay$per" ] || refuse "$5 $q is a value of a surface: give --surface, not --layer or --period"
        left=$(names BL "$work/wal") right=$(names BR "$work/wal")
        case $surf in
        left | 1) index=1 ;;
        right | 2) index=2 ;;
        '') refuse "$5 $q needs --surface left, right or a surface's name" ;;
        *)
            if [ "$surf" = "$left" ] && [ "$surf" != "$right" ]; then index=1
            elif [ "$surf" = "$right" ] && [ "$surf" != "$left" ]; then index=2
            else refuse "the construction has no surface \"$surf\" of its own name: left is \"$left\", right \"$right\""
            fi ;;
        esac
        if [ "$index" = 1 ]; then side=left name=$left key=BL; else side=right name=$right key=BR; fi
        grep -q "^$key" "$work/wal" || refuse "the construction has no $side surface (no $key line)"
        place="of the $side surface" plotPlace="of the $side surface, $name" ;;
    BC)
        [ -z "$lay$surf" ] || refuse "$5 $q is a value of a period: give --period, not --layer or --surface"
        [ -n "$per" ] || refuse "$5 $q needs --period: a period's number or name, or all"
        if [ "$per" = all ]; then
            index=0 place="of every period" plotPlace=$place
        else
            lineOf "$per" "$work/periods" "the boundary conditions have" period
            name=$(sed -n "${index}p" "$work/periods")
            place="of period $index" plotPlace="of period $index, $name"
        fi ;;
    esac
    label="$short $place [$unit]"
    axis="$greek $plotPlace [$plotUnit]"
}

# The values of one series, one per line into $2, checked as the project
# files' reader takes a number: optional sign, digits with an optional
# point, an optional exponent. Logarithmic when asked, or when positive
# values span two decades.
series() {
    text=$1 file=$2 option=$3
    case $text in
    *:*)
        LIST=$text awk -v negative="$negative" -v what="$what" -v option="$option" -f "$here/series.awk" > "$file" ||
            exit 2 ;;
    *)
        # split at blanks and commas, never taken as file-name patterns
        printf '%s\n' "$text" | tr ', \t' '\n\n\n' | sed '/^$/d' |
            awk -v negative="$negative" -v what="$what" -v option="$option" -f "$here/series.awk" > "$file" ||
            exit 2 ;;
    esac
}

describe "${value-d}" "$layer" "$surface" "$period" --value
if [ -z "${values+given}" ]; then
    [ "${value-d}" = d ] || refuse "--value $value needs --values"
    values=0.02:0.40:20
fi
kind1=$kind index1=$index field1=$field mud1=$fromMud label1=$label axis1=$axis short1=$short
series "$values" "$work/values1" --values
log1=$(tail -n 1 "$work/values1" | sed -n 's/^# log=//p')
sed -i '/^#/d' "$work/values1"
count1=$(wc -l < "$work/values1")
kind2= index2=0 field2=0 mud2=0 label2= axis2= short2= log2=0 count2=1 grid=0
if [ -n "$value2$values2" ]; then
    [ -n "$value2" ] || refuse "--values2 needs --value2"
    [ -n "$values2" ] || refuse "--value2 needs --values2"
    # the place of the first value where the second is of the same kind,
    # unless another is given
    if [ -z "$layer2$surface2$period2" ]; then
        case $value2 in
        d | lambda | mu) layer2=$layer ;;
        alpha) surface2=$surface ;;
        mud) layer2=$layer surface2=$surface ;;
        theta* | p*) period2=$period ;;
        esac
    fi
    describe "$value2" "$layer2" "$surface2" "$period2" --value2
    kind2=$kind index2=$index field2=$field mud2=$fromMud label2=$label axis2=$axis short2=$short
    # the same number twice, or a period's and every period's
    if [ "$kind1 $field1 $mud1" = "$kind2 $field2 $mud2" ] &&
        { [ "$index1" = "$index2" ] || [ "$kind1 $index1" = "BC 0" ] || [ "$kind2 $index2" = "BC 0" ]; }; then
        refuse "--value2 changes what --value changes"
    fi
    series "$values2" "$work/values2" --values2
    log2=$(tail -n 1 "$work/values2" | sed -n 's/^# log=//p')
    sed -i '/^#/d' "$work/values2"
    count2=$(wc -l < "$work/values2")
    grid=1
fi
total=$((count1 * count2))
[ "$total" -le 100000 ] || refuse "$total variants; at most 100000"

if [ -n "$years" ]; then within "$years" 1 999 || refuse "--years is 1 to 999"; fi
if [ -n "$steps" ]; then within "$steps" 1 999 || refuse "--steps is 1 to 999"; fi
shownYears=${years:-$(sed -n 's/^NC *\([0-9]*\).*/\1/p' "$work/boc" | head -n 1)}
shownYears=${shownYears:-1}

if [ -n "$emit" ]; then
    hasLineEnd "$emit" && refuse "--emit-commands holds a line end"
    [ ! -d "$emit" ] || refuse "--emit-commands $emit is a folder"
fi
if [ -d "$out/variants" ] && ! madeBySweep "$out"; then
    refuse "$out/variants was not made by this script; name another --out"
fi

if [ -z "$vaprix" ]; then
    # the program of this clone, built if need be (Debian packages as make says)
    make -s -C "$root" packages >&2
    cmake -S "$root" -B "$root/build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
    cmake --build "$root/build" -j "$jobs" --target vaprix >/dev/null
    vaprix=$root/build/src/vaprix
fi
case $vaprix in */*) ;; *) vaprix=$(command -v -- "$vaprix" || echo "$vaprix") ;; esac
[ -f "$vaprix" ] && [ -x "$vaprix" ] || refuse "$vaprix is not a program"
hasLineEnd "$vaprix" && refuse "--vaprix holds a line end"
vaprix=$(absolute "$vaprix")
# the assessments as VAPRIX takes them, asked of VAPRIX itself
if [ -n "$assess" ] && ! why=$("$vaprix" --assess "$assess" --version 2>&1 > /dev/null); then
    refuse "--assess $assess: $(printf '%s\n' "$why" | head -n 1)"
fi

# ---------------------------------------------------------------- variants --
mkdir -p -- "$out"
out=$(cd -- "$out" && pwd)
if madeBySweep "$out"; then rm -rf -- "$out/variants"; fi
mkdir -- "$out/variants"
width=$(printf '%d' "$total" | wc -c)
[ "$width" -ge 3 ] || width=3
# the list: every value of the first series with every value of the second
[ "$grid" = 1 ] || printf '\n' > "$work/values2"
LC_ALL=C awk -v width="$width" '
    FILENAME == ARGV[1] { one[++n1] = $0; next }
    { two[++n2] = $0 }
    END {
        for (i = 1; i <= n1; i++)
            for (j = 1; j <= n2; j++)
                printf "%0" width "d %s %s\n", ++n, one[i], two[j]
    }' "$work/values1" "$work/values2" > "$out/variants/list"
climate=$(comment "$work/boc")
{
    printf '%s\n' "$studyMark"
    printf '%s\n' "grid=$grid" "count=$total" "years=$shownYears" \
        "csv1=$label1" "short1=$short1" "axis1=$axis1" "log1=${log1:-0}" \
        "csv2=$label2" "short2=$short2" "axis2=$axis2" "log2=${log2:-0}" \
        "title1=$(comment "$work/wal")" \
        "title2=$shownYears year$([ "$shownYears" = 1 ] || echo s)${climate:+ of $climate}"
} > "$out/variants/study"
(cd "$out/variants" && cut -d' ' -f1 list | xargs mkdir --)

# one command per variant: a batch run in its own folder with the summary
# table as text (report 3, nothing printed, output interval 12, the run as
# entered), every step in csv/summary.csv and the assessments, if asked, in
# csv/assessment.csv; its status is left beside them
run="rm -f status && { $(quoted "$vaprix") --csv csv${assess:+ --assess $(quoted "$assess")} VARIANT VARIANT VARIANT 4 0 12 0 < /dev/null > report.txt 2> error.txt; s=\$?; echo \$s > status; exit \$s; }"
WAL=$construction BOC=$boundary PRT=$heading VARIANTS=$out/variants QVARIANTS=$(quoted "$out/variants") \
RUN=$run YEARS=$years STEPS=$steps \
K1=$kind1 I1=$index1 F1=$field1 M1=$mud1 L1=$label1 \
K2=$kind2 I2=$index2 F2=$field2 M2=$mud2 L2=$label2 \
    LC_ALL=C awk -f "$here/variants.awk" || exit 2
find "$out/variants" -name run.sh -exec chmod +x {} +

if [ -n "$emit" ]; then
    cp "$out/variants/commands" "$emit"
    say "$(counted "$total" variant) in $out/variants, $(counted "$total" command) in $emit"
    say "when they have run: $(quoted "$0") --collect $(quoted "$out")"
    exit 0
fi

# Every run is one process with files in and files out; the commands are
# handed over whole, ended by a NUL, so that nothing in a path splits one.
if [ "$grid" = 1 ]; then
    say "$(counted "$total" variant): $count1 of $label1 by $count2 of $label2, $jobs at a time"
else
    say "$(counted "$total" variant) of $label1, $jobs at a time"
fi
tr '\n' '\0' < "$out/variants/commands" | xargs -0 -n 1 -P "$jobs" sh -c || true
rm -rf "$work"
trap - EXIT
collectStudy
