#include "forms/derived_values.h"

#include "model/derive.h"

#include <cmath>
#include <limits>

namespace vaprix {

namespace {

bool known(double v) { return v != NOT_GIVEN; }

// a / b; a zero divisor (a zero conductivity or alpha from a file) gives an
// infinite value rather than a trap
double ratio(double a, double b) {
    if (b != 0) return a / b;
    return a == 0 ? std::numeric_limits<double>::quiet_NaN()
                  : std::copysign(std::numeric_limits<double>::infinity(), a);
}

void totalsChanged(ConstructionTable& table) {
    recomputeTotals(table.construction);
    showTransmittance(table);
}

void updateSurface(ConstructionTable& table, int column, int row) {
    Surface& s = table.surface(row);
    if (column == 2 || column == 3) {
        if (column == 2) s.Rs = ratio(1.0, s.alpha);
        else s.alpha = ratio(1.0, s.Rs);
        totalsChanged(table);
        drawConstructionCell(table, column == 2 ? 3 : 2, row, false);
    }
    if (known(s.MD)) s.Z = s.MD * kVapourFactor;
}

void updateLayer(ConstructionTable& table, int column, int row) {
    Layer& l = table.construction.layers[row - 5];
    if (!known(layerValue(l, column))) return;
    switch (column) {
    case 2:
        if (known(l.LA)) {
            l.RE = ratio(l.DI, l.LA);
            totalsChanged(table);
            drawConstructionCell(table, 4, row, false);
        } else if (known(l.RE)) {
            // λ is what the file keeps: without it a resistance given on its
            // own (an air layer) would be gone when the file is read again
            l.LA = ratio(l.DI, l.RE);
            totalsChanged(table);
            drawConstructionCell(table, 3, row, false);
        }
        if (known(l.MU)) {
            l.MD = l.MU * l.DI;
            drawConstructionCell(table, 6, row, false);
        }
        break;
    case 3:
        if (known(l.DI)) {
            l.RE = ratio(l.DI, l.LA);
            totalsChanged(table);
            drawConstructionCell(table, 4, row, false);
        }
        break;
    case 4:
        if (known(l.DI)) {
            l.LA = ratio(l.DI, l.RE);
            drawConstructionCell(table, 3, row, false);
        }
        totalsChanged(table);   // R counts in k with or without a thickness
        break;
    case 5:
        if (known(l.DI)) {
            l.MD = l.MU * l.DI;
            drawConstructionCell(table, 6, row, false);
        }
        break;
    case 6:
        if (known(l.DI)) {
            l.MU = ratio(l.MD, l.DI);
            drawConstructionCell(table, 5, row, false);
        }
        break;
    case 7:
        for (int c = 8; c <= 10; ++c) drawConstructionCell(table, c, row, false);
        break;
    case 8: table.ctx.fieldTables.layers.setCriticalMoisture(l.WC); break;
    case 9: table.ctx.fieldTables.layers.setMaximumMoisture(l.WM); break;
    default: break;
    }
}

} // namespace

void updateDerivedValues(ConstructionTable& table, int column, int row) {
    if (table.isSurfaceRow(row)) {
        updateSurface(table, column, row);
        return;
    }
    if (!table.isLayerRow(row)) return;
    updateLayer(table, column, row);
    Layer& l = table.construction.layers[row - 5];
    if (known(l.MD)) l.Z = l.MD * kVapourFactor;
}

} // namespace vaprix
