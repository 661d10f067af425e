# Writes the variants of a parameter study: for every line "NAME V1 V2" of
# the list, the folder VARIANTS/NAME gets the project with the value(s)
# changed (VARIANT.WAL, .BOC, .PRT), a parameter file of its own, a note of
# its values and run.sh; VARIANTS/commands gets one command per variant.
# Everything comes from the environment (never from -v, which would take
# backslashes in paths for escapes):
#   WAL, BOC, PRT     the project's files (PRT may be empty: an empty heading)
#   VARIANTS          the folder of the variants, QVARIANTS the same quoted
#                     for the shell; RUN the command that runs one in its folder
#   YEARS, STEPS      replace the boundary conditions' NC and NS when given
#   K1 I1 F1 M1 L1    value 1: kind of line (LA layer, SF surface, BC period),
#                     its number among the lines of that kind (BC 0: every
#                     period), the number after the name, 1 when mu follows
#                     from mu*d, the value's label; K2 ... L2 for value 2
# A layer, surface or period line is the key, one separator, the name in 15
# characters and numbers separated by blanks: only the number asked for is
# replaced, right-aligned where the old one stood, with a blank before it
# when it is wider, so that every other character of the file stays.

function fail(message) {
    printf "sweep: %s\n", message > "/dev/stderr"
    failed = 1
    exit 2
}

function readLines(path, lines, keepEnds,    n, line) {
    n = 0
    while ((getline line < path) > 0) {
        if (!keepEnds) sub(/\r$/, "", line)
        lines[++n] = line
    }
    close(path)
    return n
}

# the start and the end (one past) of number k after the name field, in
# tokenStart and tokenEnd; 0 when the line has fewer numbers
function findToken(line, k,    i, n, c, inToken) {
    n = 0
    inToken = 0
    for (i = 19; i <= length(line) + 1; i++) {
        c = i <= length(line) ? substr(line, i, 1) : " "
        if (c == " " || c == "\t") {
            if (inToken && n == k) { tokenEnd = i; return 1 }
            inToken = 0
        } else if (!inToken) {
            inToken = 1
            if (++n == k) tokenStart = i
        }
    }
    return 0
}

function token(line, k) {
    if (!findToken(line, k)) return ""
    return substr(line, tokenStart, tokenEnd - tokenStart)
}

function replaceToken(line, k, text,    before, field, room) {
    findToken(line, k)
    # the blanks before the old number and the number are its field
    before = tokenStart
    while (before > 19 && substr(line, before - 1, 1) ~ /[ \t]/) before--
    room = tokenEnd - before
    field = length(text) < room ? sprintf("%" room "s", text) : " " text
    return substr(line, 1, before - 1) field substr(line, tokenEnd)
}

# the shortest text that reads back as x, at most 17 digits
function shortest(x,    p, t) {
    for (p = 12; p < 17; p++) {
        t = sprintf("%." p "g", x)
        if (t + 0 == x) return t
    }
    return sprintf("%.17g", x)
}

# Value k of this variant into line: mu from mu*d and the layer's thickness
# as it stands after the other value went in.
function apply(line, k, v,    d) {
    if (M[k]) {
        d = token(line, 1) + 0
        # a thickness of 0 or less VAPRIX refuses by itself; mu stays
        if (d <= 0) return line
        return replaceToken(line, 3, shortest(v / d))
    }
    return replaceToken(line, F[k], v)
}

# whether value k belongs to line number n of its kind
function target(k, kind, n) { return K[k] == kind && (I[k] == n || (kind == "BC" && I[k] == 0)) }

# A line of kind key and number n among them, with the variant's values.
function changed(line, kind, n, v1, v2) {
    # the mu*d of a layer goes in last, after a thickness
    if (target(1, kind, n) && !M[1]) line = apply(line, 1, v1)
    if (target(2, kind, n) && !M[2]) line = apply(line, 2, v2)
    if (target(1, kind, n) && M[1]) line = apply(line, 1, v1)
    if (target(2, kind, n) && M[2]) line = apply(line, 2, v2)
    return line
}

function kindOf(line,    key) {
    key = substr(line, 1, 2)
    if (key == "LA") return "LA"
    if (key == "BL" || key == "BR") return "SF"
    if (key == "BC") return "BC"
    return ""
}

# every target line holds the number that is to be replaced
function checkTargets(lines, n, file,    i, kind, count, k, found, what) {
    for (k = 1; k <= 2; k++) found[k] = 0
    for (i = 1; i <= n; i++) {
        kind = kindOf(lines[i])
        if (kind == "") continue
        # surfaces are counted BL 1, BR 2, whatever their order
        count = kind == "SF" ? (substr(lines[i], 1, 2) == "BL" ? 1 : 2) : ++seen[kind]
        for (k = 1; k <= 2; k++) {
            if (!target(k, kind, count)) continue
            found[k] = 1
            if (!findToken(lines[i], M[k] ? 3 : F[k]) || (M[k] && !findToken(lines[i], 1)))
                fail(file " line " i " holds no number for " L[k])
        }
    }
    for (k = 1; k <= 2; k++)
        if (K[k] != "" && (K[k] == "BC") == (file == ENVIRON["BOC"]) && !found[k])
            fail(file " has no line for " L[k])
}

function writeFile(path, lines, n, isBoundary, v1, v2,    i, line, kind, count, seenHere) {
    for (i = 1; i <= n; i++) {
        line = lines[i]
        kind = kindOf(line)
        if (kind != "") {
            count = kind == "SF" ? (substr(line, 1, 2) == "BL" ? 1 : 2) : ++seenHere[kind]
            line = changed(line, kind, count, v1, v2)
        }
        if (isBoundary && ENVIRON["YEARS"] != "" && substr(line, 1, 2) == "NC")
            line = sprintf("NC %3d", ENVIRON["YEARS"])
        if (isBoundary && ENVIRON["STEPS"] != "" && substr(line, 1, 2) == "NS")
            line = sprintf("NS %3d", ENVIRON["STEPS"])
        printf "%s\r\n", line > path
    }
    close(path)
}

BEGIN {
    for (k = 1; k <= 2; k++) {
        K[k] = ENVIRON["K" k]
        I[k] = ENVIRON["I" k] + 0
        F[k] = ENVIRON["F" k] + 0
        M[k] = ENVIRON["M" k] + 0
        L[k] = ENVIRON["L" k]
    }
    nw = readLines(ENVIRON["WAL"], wal, 0)
    nb = readLines(ENVIRON["BOC"], boc, 0)
    np = ENVIRON["PRT"] == "" ? 0 : readLines(ENVIRON["PRT"], prt, 1)
    # no heading: six empty lines, as VAPRIX writes an empty one
    if (np == 0) while (np < 6) prt[++np] = "\r"
    checkTargets(wal, nw, ENVIRON["WAL"])
    delete seen
    checkTargets(boc, nb, ENVIRON["BOC"])
    # the boundary conditions gain the lines they lack for years and steps
    if (ENVIRON["YEARS"] != "" || ENVIRON["STEPS"] != "") {
        for (i = 1; i <= nb; i++) key[substr(boc[i], 1, 2)] = 1
        if (ENVIRON["YEARS"] != "" && !("NC" in key)) boc[++nb] = "NC"
        if (ENVIRON["STEPS"] != "" && !("NS" in key)) boc[++nb] = "NS"
    }

    variants = ENVIRON["VARIANTS"]
    commands = variants "/commands"
    list = variants "/list"
    while ((getline entry < list) > 0) {
        split(entry, f, " ")
        dir = variants "/" f[1]
        writeFile(dir "/VARIANT.WAL", wal, nw, 0, f[2], f[3])
        writeFile(dir "/VARIANT.BOC", boc, nb, 1, f[2], f[3])
        for (i = 1; i <= np; i++) printf "%s\n", prt[i] > (dir "/VARIANT.PRT")
        close(dir "/VARIANT.PRT")
        # the project's directories are this folder; nothing is printed
        printf "AD 1\r\nPR 4\r\nFF 0\r\nSI   4\r\nPI   0\r\nD1 \r\nD2 \r\nD3 \r\nD4 \r\n" > (dir "/VAPRWORK.PRM")
        close(dir "/VAPRWORK.PRM")
        printf "%s = %s\n", L[1], f[2] > (dir "/value")
        if (K[2] != "") printf "%s = %s\n", L[2], f[3] > (dir "/value")
        close(dir "/value")
        printf "#!/bin/sh\n# this variant's batch run, in the folder of this file\ncd \"$(dirname \"$0\")\" && %s\n", ENVIRON["RUN"] > (dir "/run.sh")
        close(dir "/run.sh")
        printf "cd %s/%s && %s\n", ENVIRON["QVARIANTS"], f[1], ENVIRON["RUN"] > commands
    }
    close(list)
    close(commands)
}
