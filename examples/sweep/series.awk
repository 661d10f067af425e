# The values of one series of a parameter study, one per line, then a line
# "# log=1" when the plot's axis is logarithmic ("# log=0" otherwise).
# From a list (one value a line on input) or, when LIST is in the
# environment, from FROM:TO:COUNT or FROM:TO:COUNT:log.
# Each value is a number as the project files' reader takes it, and goes into
# a file as it stands; a value generated here is written as the text that
# goes into the file (12 significant digits, a logarithmic series as few as
# keep its values apart), so that the table shows the very text VAPRIX reads.
# Variables: negative (1: values below 0 are allowed), what (what a value is,
# for the message), option (the option's name, for the message).

function fail(message) {
    printf "sweep: %s\n", message > "/dev/stderr"
    failed = 1
    exit 2
}

function take(text) {
    if (text !~ /^[-+]?([0-9]+\.?[0-9]*|\.[0-9]+)([eE][-+]?[0-9]+)?$/)
        fail("the value \"" text "\" is not a number")
    # VAPRIX runs a layer of negative thickness, conductivity or resistance
    # factor and reports nonsense; 0 it judges itself
    if (!negative && text + 0 < 0)
        fail("the value " text " is below 0, and " what " cannot be")
    if (++count > 100000) fail(option " names more than 100000 values")
    value[count] = text
}

BEGIN {
    range = ENVIRON["LIST"]
    if (range != "") series()
}

# v in at least the given significant digits, in fixed form up to 12 digits
# before the point
function rounded(v, digits,    whole) {
    whole = v >= 1 ? int(log(v) / log(10) + 1e-9) + 1 : 1
    return sprintf("%." (whole > digits ? whole : digits) "g", v)
}

function series(    parts, r, n, from, to, i, digits, previous, t) {
    parts = split(range, r, ":")
    if (parts < 3 || parts > 4 || (parts == 4 && r[4] != "log" && r[4] != "lin"))
        fail(option " " range " is not FROM:TO:COUNT or FROM:TO:COUNT:log")
    if (r[3] !~ /^[0-9]+$/ || r[3] + 0 < 2 || r[3] + 0 > 100000)
        fail(option " " range ": the count is 2 to 100000")
    n = r[3] + 0
    logarithmic = parts == 4 && r[4] == "log"
    take(r[1])
    count = 0
    take(r[2])
    count = 0
    from = r[1] + 0
    to = r[2] + 0
    if (logarithmic && (from <= 0 || to <= 0))
        fail(option " " range ": a logarithmic series runs between values above 0")
    # a logarithmic series in as few digits as keep its values apart, at
    # least three (and every digit before the point)
    digits = 12
    if (logarithmic)
        for (digits = 3; digits < 12; digits++) {
            previous = r[1] + 0
            for (i = 1; i < n; i++) {
                t = i < n - 1 ? rounded(from * exp(log(to / from) * i / (n - 1)), digits) : r[2]
                if (t + 0 == previous) break
                previous = t + 0
            }
            if (i == n) break
        }
    take(r[1])
    for (i = 1; i < n - 1; i++) {
        if (logarithmic) take(rounded(from * exp(log(to / from) * i / (n - 1)), digits))
        else take(rounded(from + (to - from) * i / (n - 1), 12))
    }
    take(r[2])
    ranged = 1
    exit 0
}

{ take($0) }

END {
    if (failed) exit 2
    if (count == 0) fail(option " names no value")
    if (!ranged) {
        # a list of positive values over two decades or more
        for (i = 1; i <= count; i++) {
            v = value[i] + 0
            if (i == 1 || v < least) least = v
            if (i == 1 || v > most) most = v
        }
        logarithmic = least > 0 && most / least >= 100
    }
    for (i = 1; i <= count; i++) print value[i]
    print "# log=" (logarithmic ? 1 : 0)
}
