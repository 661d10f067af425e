#include "forms/derived_values.h"

#include "model/derive.h"

namespace vaprix {

namespace {

using namespace construction_table;

bool known(double v) { return v != NOT_GIVEN; }

void totalsChanged(ConstructionTable& table) {
    recomputeTotals(table.construction);
    showTransmittance(table);
}

// A value of the row that follows from the one changed, shown at once.
void derive(ConstructionTable& table, int row, int column, double value) {
    layerValue(table.layer(row), column) = value;
    drawConstructionCell(table, column, row, false);
}

// R from d and lambda, and k with it.
void deriveResistance(ConstructionTable& table, Layer& l, int row) {
    l.RE = quotient(l.DI, l.LA);
    totalsChanged(table);
    drawConstructionCell(table, layer_col::RE, row, false);
}

void updateSurface(ConstructionTable& table, int column, int row) {
    Surface& s = table.surface(row);
    if (column == surface_col::Alpha || column == surface_col::Rs) {
        if (column == surface_col::Alpha) s.Rs = quotient(1.0, s.alpha);
        else s.alpha = quotient(1.0, s.Rs);
        totalsChanged(table);
        drawConstructionCell(table, column == surface_col::Alpha ? surface_col::Rs : surface_col::Alpha, row, false);
    }
    if (known(s.MD)) s.Z = s.MD * kVapourFactor;
}

void updateLayer(ConstructionTable& table, int column, int row) {
    // the name derives nothing
    if (column == layer_col::Name) return;
    Layer& l = table.layer(row);
    if (!known(layerValue(l, column))) return;
    switch (column) {
    case layer_col::DI:
        if (known(l.LA)) {
            deriveResistance(table, l, row);
        } else if (known(l.RE)) {
            // λ is what the file keeps: without it a resistance given on its
            // own (an air layer) would be gone when the file is read again
            derive(table, row, layer_col::LA, quotient(l.DI, l.RE));
            totalsChanged(table);
        }
        if (known(l.MU)) derive(table, row, layer_col::MD, l.MU * l.DI);
        break;
    case layer_col::LA:
        if (known(l.DI)) deriveResistance(table, l, row);
        break;
    case layer_col::RE:
        if (known(l.DI)) derive(table, row, layer_col::LA, quotient(l.DI, l.RE));
        totalsChanged(table);   // R counts in k with or without a thickness
        break;
    case layer_col::MU:
        if (known(l.DI)) derive(table, row, layer_col::MD, l.MU * l.DI);
        break;
    case layer_col::MD:
        if (known(l.DI)) derive(table, row, layer_col::MU, quotient(l.MD, l.DI));
        break;
    case layer_col::CP:
        for (int c = layer_col::WC; c <= layer_col::WA; ++c) drawConstructionCell(table, c, row, false);
        break;
    case layer_col::WC: table.ctx.fieldTables.layers.setCriticalMoisture(l.WC); break;
    case layer_col::WM: table.ctx.fieldTables.layers.setMaximumMoisture(l.WM); break;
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
    Layer& l = table.layer(row);
    if (known(l.MD)) l.Z = l.MD * kVapourFactor;
}

} // namespace vaprix
