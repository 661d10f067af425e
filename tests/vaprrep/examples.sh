#!/bin/bash
# The three examples run with --csv and --assess all, then their reports:
# A4 pages (letter with --paper letter), the report's texts searchable, the
# tables' numbers those of the CSV files at the decimals shown, every figure
# also as SVG; and a results folder that is missing, cut short or of another
# version: one line naming the file, status 1, no PDF and no temporary file.
# Arguments: vaprix, vaprrep, source directory.
set -u
vaprix=$1
vaprrep=$2
src=$3
command -v pdfinfo >/dev/null && command -v pdftotext >/dev/null || { echo "SKIP: no poppler-utils"; exit 77; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
fail() { echo "FAIL: $*"; exit 1; }

# The rows of a profile table: interface, x [mm], theta, ps, p, condensate
# at 1, 2, 1, 1, 4 decimals, as the CSV gives them for year y, period p, step s.
expected_profile() {
    awk -F, -v y="$2" -v p="$3" -v s="$4" 'NR > 1 && $1 == y && $2 == p && $3 == s {
        printf "%d %.1f %.2f %.1f %.1f %.4f\n", $4, $5 * 1000, $6, $7, $8, $9 }' "$1" | sed 's/-0\.0000/0.0000/'
}
# The same columns read back from the PDF's text (the sd column between x and theta left out).
shown_profile() {
    awk '/^IF +between/ { on = 1; next } on && /^[0-9]+ / { printf "%s %s %s %s %s %s\n", $1, $(NF-5), $(NF-3), $(NF-2), $(NF-1), $NF; next }
         on { exit }' "$1"
}

for example in demo:VAPRWORK flat-roof:FLATROOF capillary-wall:CAPWALL; do
    dir=${example%%:*} name=${example##*:}
    # the demo as git holds it: `make run` leaves diagram pictures and saves there
    if [ "$dir" = demo ]; then bash "$src/tests/e2e/copy_demo.bash" "$src" "$work/$dir"
    else mkdir "$work/$dir" && cp -r "$src/examples/$dir/." "$work/$dir/"; fi
    cd "$work/$dir" || exit 1
    "$vaprix" --csv results --assess all "$name" "$name" "$name" < /dev/null > report.txt 2> err.txt ||
        fail "$dir: the run failed: $(cat err.txt)"
    "$vaprrep" results report.pdf --figures figures 2> err.txt || fail "$dir: vaprrep failed: $(cat err.txt)"
    [ -s err.txt ] && fail "$dir: vaprrep wrote on standard error: $(cat err.txt)"
    pdfinfo report.pdf | grep -q '^Page size: *595 x 842 pts' || fail "$dir: not A4: $(pdfinfo report.pdf | grep 'Page size')"
    pages=$(pdfinfo report.pdf | awk '/^Pages:/ { print $2 }')
    pdftotext -layout report.pdf text.txt
    heading=$(awk -F, '$1 == "heading_1" { print $2 }' results/run.csv | tr -d '\r')
    for want in "Moisture report of a VAPRIX run" "$heading" "$name.WAL" "$name.BOC" "VAPRIX 3.0" \
                "Construction" "U = 1/RT" "Total sd of the layers" "Climate" "Glaser diagram: period" \
                "Moisture history" "Conclusion:" "Assessments" "DIN 4108-3" "EN ISO 13788" "DIN 4108-2" \
                "Glaser diagram over sd for the standard's own climate is in VAPRIX's own printout" \
                "page 1 of $pages" "page $pages of $pages" \
                "thickness from the Exterior surface [mm]" "vapour pressure p [Pa]" "air temperature θ [°C]" \
                "equivalent air layer thickness sd from the Exterior surface [m]" "saturation pressure ps" \
                "temperature θ [°C]" "time from the start of the run [days]" "Wi, on the interfaces"; do
        grep -qF -- "$want" text.txt || fail "$dir: \"$want\" not in the PDF's text"
    done
    [ "$(grep -c "page [0-9]* of $pages" text.txt)" = "$pages" ] || fail "$dir: not every page says page N of $pages"
    for figure in section climate moisture-history; do
        xmllint --noout "figures/$figure.svg" 2>/dev/null || grep -q '<svg' "figures/$figure.svg" ||
            fail "$dir: no figure $figure.svg"
    done
    ls figures/glaser-period-*.svg figures/temperature-period-*.svg > /dev/null 2>&1 || fail "$dir: no Glaser figures"

    # the profile table of the period shown, against profiles.csv
    read -r period year step < <(sed -n 's/^Glaser diagram: period \([0-9]*\) .*/\1/p' text.txt | head -1 |
        { read -r p; y=$(grep -o 'profile of year [0-9]*, step [0-9]*' text.txt | head -1 | awk '{ print $4, $6 }' | tr -d ,);
          echo "$p $y"; })
    [ -n "$step" ] || fail "$dir: no profile named on the Glaser page"
    expected_profile results/profiles.csv "$year" "$period" "$step" > want.txt
    shown_profile text.txt > shown.txt
    [ -s want.txt ] && diff want.txt shown.txt > /dev/null || fail "$dir: the profile table differs from profiles.csv:
$(diff want.txt shown.txt)"

    # every figure of assessment.csv with a unit, at the decimals its unit is shown with
    awk -F, 'NR > 1 && $6 ~ /^(kg\/m2|C|d|m|W\/m2K|m2K\/W)\r?$/ && $5 != "" {
        u = $6; sub(/\r$/, "", u); d = u == "kg/m2" ? 4 : u == "C" ? 2 : u == "d" ? 0 : 3
        printf "%s %." d "f\n", $3, $5 }' results/assessment.csv | sed 's/ -\(0\.0*\)$/ \1/' > want.txt
    [ "$(wc -l < want.txt)" -gt 5 ] || fail "$dir: too few assessment figures to compare"
    while read -r item value; do
        grep -qE "^ *$item .* $value( |$)" text.txt || fail "$dir: $item $value of assessment.csv not in the PDF"
    done < want.txt
done

# U and the total sd of the demo, from the layers' d, lambda, mu and the surfaces (alpha 23 and 8, mu*d 0.0014 and 0.0084)
grep -qF "U = 1/RT = 0.340 W/(m²K)" "$work/demo/text.txt" || fail "demo: U is not 0.340"
grep -qF "with both surfaces 13.490 m" "$work/demo/text.txt" || fail "demo: total sd is not 13.490 m"

cd "$work/demo" || exit 1
"$vaprrep" results letter.pdf --paper letter --period 9 || fail "--paper letter failed"
pdfinfo letter.pdf | grep -q '^Page size: *612 x 792 pts' || fail "--paper letter: not letter"
pdftotext letter.pdf - | grep -q "Glaser diagram: period 9 June" || fail "--period 9: no Glaser diagram of June"

# Text in another code in run.csv and a period's name cut in its characters still give every page
cp -r results latin && sed -i 's/^heading_1,.*/heading_1,Caf\xe9 \xc3/' latin/run.csv
cp VAPRWORK.BOC VAPRWORK.BOC.orig && sed -i 's/  October/  Oc\x84ober/' VAPRWORK.BOC   # code page 437: an a with two dots
"$vaprrep" latin latin.pdf 2> err.txt || fail "a heading in another code: $(cat err.txt)"
mv VAPRWORK.BOC.orig VAPRWORK.BOC
pdftotext latin.pdf latin.txt
pages=$(pdfinfo report.pdf | awk '/^Pages:/ { print $2 }')
grep -q "Caf? ?" latin.txt && grep -q "Ocä" latin.txt && grep -q "Conclusion:" latin.txt && grep -q "page $pages of $pages" latin.txt ||
    fail "a heading in another code: the pages are not whole"

# Bad results folders: one line naming the file, status 1, the old PDF as it was, nothing left beside it
bad() {
    local what=$1 folder=$2 file=$3
    mkdir -p out && echo "old report" > out/report.pdf
    "$vaprrep" "$folder" out/report.pdf > out.txt 2> err.txt
    local status=$?
    [ $status = 1 ] || fail "$what: status $status, not 1"
    [ "$(wc -l < err.txt)" = 1 ] || fail "$what: not one line: $(cat err.txt)"
    grep -qF "$file" err.txt || fail "$what: the line does not name $file: $(cat err.txt)"
    [ "$(cat out/report.pdf)" = "old report" ] || fail "$what: the old PDF was replaced"
    [ "$(ls -A out)" = "report.pdf" ] || fail "$what: left in the output folder: $(ls -A out)"
    [ -s out.txt ] && fail "$what: wrote on standard output"
    rm -rf out
}
bad "a missing folder" nowhere "nowhere"
cp -r results cut
size=$(wc -c < results/profiles.csv)
head -c $((size / 2)) results/profiles.csv > cut/profiles.csv
bad "profiles.csv cut in a line" cut "cut/profiles.csv"
head -n 3 results/profiles.csv > cut/profiles.csv
bad "profiles.csv cut at a line end in a profile" cut "cut/profiles.csv"
head -n "$(( $(wc -l < results/profiles.csv) - 5 ))" results/profiles.csv > cut/profiles.csv
bad "profiles.csv without its last profile" cut "cut/profiles.csv"
rm -rf cut && cp -r results cut && rm cut/summary.csv
bad "no summary.csv" cut "cut/summary.csv"
rm -rf cut && cp -r results cut && sed -i '1s/W_kg_m2/W_g_m2/' cut/summary.csv
bad "summary.csv of another version" cut "cut/summary.csv"
rm -rf cut && cp -r results cut && sed -i '3s/,[^,]*\r$/,wet\r/' cut/summary.csv
bad "a word for a number" cut "cut/summary.csv"
rm -rf cut && cp -r results cut && sed -i '/^steps,/d' cut/run.csv
bad "run.csv without its steps" cut "cut/run.csv"
rm -rf cut && cp -r results cut && head -n 3 results/summary.csv > cut/summary.csv
bad "summary.csv with fewer steps than the run" cut "cut/summary.csv"
"$vaprrep" results out.pdf --period 8 2> err.txt; [ $? = 1 ] && grep -q "no profile of period 8" err.txt ||
    fail "--period of a period without a profile: $(cat err.txt)"
[ -e out.pdf ] && fail "--period 8: a PDF was written"
"$vaprrep" results 2> err.txt; [ $? = 2 ] || fail "one argument: not status 2"
echo "PASS"
