# Gathers the finished variants of a parameter study into OUT/sweep.csv (long
# form: one row per variant, in the order of the list whatever order the runs
# ended in), OUT/sweep.txt (the same as a text table) and WORK/results (tab
# separated, for the map). A variant that VAPRIX refused, or that has not
# run, is named on standard error with the reason and left out; the exit
# status is then 1.
# From the environment: VARIANTS (the variants' folder with its list), OUT,
# WORK, GRID (1: two values), CSV1 and CSV2 (the values' column names), SHORT1
# and SHORT2 (their short names), SUMMARY1 and SUMMARY2 (the two parts of the
# summary report's title, as the message table holds them).

function csvField(text) {
    if (text !~ /[",\r\n]/) return text
    gsub(/"/, "\"\"", text)
    return "\"" text "\""
}

function firstLine(path,    line) {
    line = ""
    if ((getline line < path) <= 0) line = ""
    close(path)
    sub(/\r$/, "", line)
    return line
}

function trim(text) {
    sub(/^[ \t]+/, "", text)
    sub(/[ \t]+$/, "", text)
    return text
}

# The run's own conclusion: the last line of words in its summary report,
# which starts at the line with the report's title and ends at its rule.
function conclusion(path,    line, inSummary, last) {
    inSummary = 0
    last = ""
    while ((getline line < path) > 0) {
        sub(/\r$/, "", line)
        if (!inSummary) {
            inSummary = index(line, SUMMARY1) && index(line, SUMMARY2)
            continue
        }
        if (line ~ /^_+$/) break
        if (line ~ /[^ \t]/) last = line
    }
    close(path)
    return trim(last)
}

# why a run gave no results: its first line on standard error, else the last
# line of words it printed, else its status
function reason(dir, status,    line, text, path) {
    text = firstLine(dir "/error.txt")
    if (text != "") return text
    path = dir "/report.txt"
    while ((getline line < path) > 0) {
        sub(/\r$/, "", line)
        if (line ~ /[^ \t_]/) text = trim(line)
    }
    close(path)
    return text != "" ? text : "exit status " status
}

# the largest and the last water held, W + Wi, over the steps of summary.csv:
# W and Wi are its last two columns (a period's name may hold commas)
function waterHeld(path,    line, c, n, held, rows) {
    most = 0
    last = 0
    rows = 0
    if ((getline line < path) <= 0) { close(path); return 0 }
    while ((getline line < path) > 0) {
        sub(/\r$/, "", line)
        n = split(line, c, ",")
        held = c[n - 1] + c[n]
        if (++rows == 1 || held > most) most = held
        last = held
    }
    close(path)
    return rows
}

function refused(name, v1, v2, text,    values) {
    values = SHORT1 " = " v1
    if (GRID) values = values ", " SHORT2 " = " v2
    printf "sweep: VAPRIX refused variant %s (%s): %s\n", name, values, text > "/dev/stderr"
    failures = failures " " name
}

BEGIN {
    GRID = ENVIRON["GRID"] == 1
    SHORT1 = ENVIRON["SHORT1"]
    SHORT2 = ENVIRON["SHORT2"]
    SUMMARY1 = trim(ENVIRON["SUMMARY1"])
    SUMMARY2 = trim(ENVIRON["SUMMARY2"])
    variants = ENVIRON["VARIANTS"]
    csv = ENVIRON["OUT"] "/sweep.csv"
    txt = ENVIRON["OUT"] "/sweep.txt"
    results = ENVIRON["WORK"] "/results"
    head1 = ENVIRON["CSV1"]
    head2 = ENVIRON["CSV2"]
    w1 = length(head1) < 12 ? 12 : length(head1)
    w2 = length(head2) < 12 ? 12 : length(head2)

    printf "variant,%s%s,largest water held [kg/m2],water at the end [kg/m2],verdict\n",
        csvField(head1), GRID ? "," csvField(head2) : "" > csv
    printf "%-8s %" w1 "s%s %14s %14s  %s\n", "variant", head1, GRID ? sprintf(" %" w2 "s", head2) : "",
        "held at most", "held at end", "verdict" > txt
    printf "" > results

    list = variants "/list"
    while ((getline entry < list) > 0) {
        split(entry, f, " ")
        name = f[1]
        dir = variants "/" name
        status = firstLine(dir "/status")
        if (status == "") {
            printf "sweep: variant %s has not run (no status in %s)\n", name, dir > "/dev/stderr"
            failures = failures " " name
            continue
        }
        if (status != 0 || !waterHeld(dir "/csv/summary.csv")) {
            refused(name, f[2], f[3], reason(dir, status))
            continue
        }
        verdict = conclusion(dir "/report.txt")
        if (verdict == "") {
            refused(name, f[2], f[3], "its report.txt holds no summary of the run")
            continue
        }
        printf "%s,%s%s,%.4f,%.4f,%s\n", name, f[2], GRID ? "," f[3] : "", most, last, csvField(verdict) > csv
        printf "%-8s %" w1 "s%s %14.4f %14.4f  %s\n", name, f[2], GRID ? sprintf(" %" w2 "s", f[3]) : "",
            most, last, verdict > txt
        printf "%s\t%s\t%.4f\t%.4f\t%s\n", f[2], GRID ? f[3] : "", most, last, verdict > results
    }
    close(list)
    close(csv)
    close(txt)
    close(results)
    if (failures != "") {
        printf "sweep: refused by VAPRIX or not run:%s\n", failures > "/dev/stderr"
        exit 1
    }
}
