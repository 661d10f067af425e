# Gathers the finished variants of a parameter study into OUT/sweep.csv (long
# form: one row per variant, in the order of the list whatever order the runs
# ended in), OUT/sweep.txt (the same as a text table) and WORK/results (tab
# separated, for the map). A variant that VAPRIX refused, or that has not
# run, is named on standard error with the reason and left out; the exit
# status is then 1. Where the runs assessed the construction, the verdict of
# each assessment in their csv/assessment.csv is a further column.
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

# The verdict rows of assessment.csv (standard,part,verdict,,word,) into
# judged[row, column], a column for every standard and part met so far; its
# first three fields hold no comma.
function assessments(row, path,    line, c, column) {
    while ((getline line < path) > 0) {
        sub(/\r$/, "", line)
        split(line, c, ",")
        if (c[3] != "verdict") continue
        column = c[1] " " c[2]
        if (!(column in columnNumber)) { columnNumber[column] = ++columns; columnName[columns] = column }
        sub(/^"/, "", c[5])
        sub(/"$/, "", c[5])
        judged[row, columnNumber[column]] = c[5]
    }
    close(path)
}

function refused(name, v1, v2, text,    values) {
    values = SHORT1 " = " v1
    if (GRID) values = values ", " SHORT2 " = " v2
    printf "sweep: VAPRIX refused variant %s (%s): %s\n", name, values, text > "/dev/stderr"
    failures = failures " " name
}

function width(text, least) { return length(text) > least ? length(text) : least }

BEGIN {
    GRID = ENVIRON["GRID"] == 1
    SHORT1 = ENVIRON["SHORT1"]
    SHORT2 = ENVIRON["SHORT2"]
    SUMMARY1 = trim(ENVIRON["SUMMARY1"])
    SUMMARY2 = trim(ENVIRON["SUMMARY2"])
    variants = ENVIRON["VARIANTS"]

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
        rows++
        rowName[rows] = name
        one[rows] = f[2]
        two[rows] = f[3]
        rowMost[rows] = most
        rowLast[rows] = last
        rowVerdict[rows] = verdict
        assessments(rows, dir "/csv/assessment.csv")
    }
    close(list)

    csv = ENVIRON["OUT"] "/sweep.csv"
    txt = ENVIRON["OUT"] "/sweep.txt"
    results = ENVIRON["WORK"] "/results"
    head1 = ENVIRON["CSV1"]
    head2 = ENVIRON["CSV2"]
    w1 = width(head1, 12)
    w2 = width(head2, 12)
    wv = width("verdict", 0)
    for (r = 1; r <= rows; r++) wv = width(rowVerdict[r], wv)
    for (k = 1; k <= columns; k++) {
        wa[k] = length(columnName[k])
        for (r = 1; r <= rows; r++) wa[k] = width(judged[r, k], wa[k])
    }

    line = "variant," csvField(head1) (GRID ? "," csvField(head2) : "") \
        ",largest water held [kg/m2],water at the end [kg/m2],verdict"
    text = sprintf("%-8s %" w1 "s%s %14s %14s  %-" wv "s", "variant", head1,
        GRID ? sprintf(" %" w2 "s", head2) : "", "held at most", "held at end", "verdict")
    for (k = 1; k <= columns; k++) {
        line = line "," csvField(columnName[k])
        text = text sprintf("  %-" wa[k] "s", columnName[k])
    }
    print line > csv
    sub(/ +$/, "", text)
    print text > txt
    printf "" > results
    for (r = 1; r <= rows; r++) {
        line = sprintf("%s,%s%s,%.4f,%.4f,%s", rowName[r], one[r], GRID ? "," two[r] : "",
            rowMost[r], rowLast[r], csvField(rowVerdict[r]))
        text = sprintf("%-8s %" w1 "s%s %14.4f %14.4f  %-" wv "s", rowName[r], one[r],
            GRID ? sprintf(" %" w2 "s", two[r]) : "", rowMost[r], rowLast[r], rowVerdict[r])
        for (k = 1; k <= columns; k++) {
            line = line "," csvField(judged[r, k])
            text = text sprintf("  %-" wa[k] "s", judged[r, k])
        }
        print line > csv
        sub(/ +$/, "", text)
        print text > txt
        printf "%s\t%s\t%.4f\t%.4f\t%s\n", one[r], two[r], rowMost[r], rowLast[r], rowVerdict[r] > results
    }
    close(csv)
    close(txt)
    close(results)
    if (failures != "") {
        printf "sweep: refused by VAPRIX or not run:%s\n", failures > "/dev/stderr"
        exit 1
    }
}
