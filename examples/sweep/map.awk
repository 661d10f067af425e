# The data of a grid's map, from the tab-separated results (value 1, value 2,
# largest water held, water at the end, verdict), into the folder work:
#   cells.dat    one cell a variant: x y xlow xhigh ylow yhigh, largest water
#                held; a cell reaches half way to its neighbours (on a
#                logarithmic axis half way in the logarithm)
#   bounds.dat   the edges between neighbouring cells of which one run
#                concluded that water accumulates (the words given as
#                accumulates) and the other did not, as line segments
#   others.dat   the other edges between different conclusions
#   marksN.dat   the cells of the N-th conclusion, headed by its words
#   layout.gp    for the plot: how many conclusions there are, whether
#                bounds.dat and others.dat hold edges, the ranges of the axes
#                and of the colours
# Variables: logx, logy (1: that axis is logarithmic), work; the words of
# accumulating water from the environment (ACCUMULATES).
BEGIN { FS = "\t"; accumulates = ENVIRON["ACCUMULATES"] }

{
    # the values as written (a number as a subscript would keep 6 digits)
    x = $1
    y = $2
    if (!(x in atX)) { atX[x] = 1; xs[++nx] = x }
    if (!(y in atY)) { atY[y] = 1; ys[++ny] = y }
    cellOf[x, y] = 1
    most[x, y] = $3
    if ($3 + 0 > largest) largest = $3 + 0
    verdict[x, y] = $5
    if (!($5 in verdictNumber)) { verdictNumber[$5] = ++nv; verdictText[nv] = $5 }
}

function sortValues(a, lo, hi,    i, last, t) {
    if (lo >= hi) return
    t = a[lo]; a[lo] = a[int((lo + hi) / 2)]; a[int((lo + hi) / 2)] = t
    last = lo
    for (i = lo + 1; i <= hi; i++)
        if (a[i] + 0 < a[lo] + 0) { last++; t = a[last]; a[last] = a[i]; a[i] = t }
    t = a[lo]; a[lo] = a[last]; a[last] = t
    sortValues(a, lo, last - 1)
    sortValues(a, last + 1, hi)
}

# edges[i] lies between v[i] and v[i + 1]; edges[0] and edges[n] outside
function cellEdges(v, n, logarithmic, edges,    i, half) {
    if (n == 1) {
        if (logarithmic) { edges[0] = v[1] / 1.5; edges[1] = v[1] * 1.5 }
        else {
            half = v[1] == 0 ? 0.5 : (v[1] < 0 ? -v[1] : v[1]) / 10
            edges[0] = v[1] - half; edges[1] = v[1] + half
        }
        return
    }
    for (i = 1; i < n; i++)
        edges[i] = logarithmic ? sqrt(v[i] * v[i + 1]) : (v[i] + v[i + 1]) / 2
    edges[0] = logarithmic ? v[1] * v[1] / edges[1] : 2 * v[1] - edges[1]
    edges[n] = logarithmic ? v[n] * v[n] / edges[n - 1] : 2 * v[n] - edges[n - 1]
}

# an upper edge a two-hundredth of the cell's width further out
function beyond(low, high, logarithmic) {
    return logarithmic ? high * (high / low) ^ 0.005 : high + (high - low) * 0.005
}

# the edge between two cells of conclusions a and b
function edge(a, b, x1, y1, x2, y2,    file) {
    if (a == b) return
    file = work ((a == accumulates) != (b == accumulates) ? "/bounds.dat" : "/others.dat")
    printf "%.10g %.10g\n%.10g %.10g\n\n", x1, y1, x2, y2 > file
    edges[file] = 1
}

END {
    sortValues(xs, 1, nx)
    sortValues(ys, 1, ny)
    cellEdges(xs, nx, logx == 1, ex)
    cellEdges(ys, ny, logy == 1, ey)
    for (i = 1; i <= nx; i++)
        for (j = 1; j <= ny; j++) {
            if (!((xs[i], ys[j]) in cellOf)) continue
            # a cell reaches a little over its upper edges, so that no seam
            # of the background shows between it and its neighbours
            printf "%.10g %.10g %.10g %.10g %.10g %.10g %s\n", xs[i], ys[j], ex[i - 1], beyond(ex[i - 1], ex[i], logx == 1),
                ey[j - 1], beyond(ey[j - 1], ey[j], logy == 1), most[xs[i], ys[j]] > (work "/cells.dat")
            v = verdict[xs[i], ys[j]]
            if (i < nx && (xs[i + 1], ys[j]) in cellOf)
                edge(v, verdict[xs[i + 1], ys[j]], ex[i], ey[j - 1], ex[i], ey[j])
            if (j < ny && (xs[i], ys[j + 1]) in cellOf)
                edge(v, verdict[xs[i], ys[j + 1]], ex[i - 1], ey[j], ex[i], ey[j])
            marks = work "/marks" verdictNumber[v] ".dat"
            if (!(marks in started)) {
                started[marks] = 1
                # the words as one quoted column head
                words = v
                gsub(/"/, "'", words)
                printf "\"%s\"\n", words > marks
            }
            printf "%.10g %.10g\n", xs[i], ys[j] > marks
        }
    # numbers only, for the plot to load
    layout = work "/layout.gp"
    printf "conclusions = %d\nbounds = %d\nothers = %d\n", nv, (work "/bounds.dat") in edges,
        (work "/others.dat") in edges > layout
    printf "set xrange [%.10g:%.10g]\nset yrange [%.10g:%.10g]\n", ex[0], ex[nx], ey[0], ey[ny] > layout
    printf "set cbrange [0:%.10g]\n", (largest > 0 ? largest : 0.001) > layout
}
