#include "forms/field_tables.h"

#include "model/material_catalogue.h"
#include "model/value_bounds.h"

#include <stdexcept>

namespace vaprix {

namespace {

// rows are numbered from 1; element 0 is unused
template <class Rows>
auto& rowAt(Rows& rows, int j) {
    if (j < 1 || j >= static_cast<int>(rows.size())) throw std::out_of_range("field table row");
    return rows[static_cast<std::size_t>(j)];
}

} // namespace

const FieldDescriptor& LayerFieldTable::row(int j) const { return rowAt(rows_, j); }
FieldDescriptor& LayerFieldTable::row(int j) { return rowAt(rows_, j); }
void LayerFieldTable::setCriticalMoisture(double WC) { rows_[kWM].lowerBound = WC; }
void LayerFieldTable::setMaximumMoisture(double WM) { rows_[kWA].upperBound = WM; }

const FieldDescriptor& SurfaceFieldTable::row(int j) const { return rowAt(rows_, j); }
FieldDescriptor& SurfaceFieldTable::row(int j) { return rowAt(rows_, j); }

void initFieldTables(FieldTables& tables) {
    struct Format { std::uint8_t column, width, decimals; };
    // the screen column and number format of each value; the bounds are the model's
    const Format layer[LayerFieldTable::kRows + 1] = {
        {},
        {21, 8, 4},   // DI
        {29, 8, 3},   // LA
        {37, 8, 3},   // RE
        {45, 9, 1},   // MU
        {54, 9, 4},   // MD
        {63, 4, 0},   // CP
        {67, 4, 0},   // WC
        {71, 5, 0},   // WM
        {76, 4, 0},   // WA
    };
    const Format surface[SurfaceFieldTable::kRows + 1] = {
        {},
        {25, 6, 1},   // alpha [W/m2K]
        {37, 8, 3},   // Rs [m2K/W]
        {54, 9, 4},   // mu*d [m]
    };
    for (int j = 1; j <= LayerFieldTable::kRows; ++j)
        tables.layers.row(j) = FieldDescriptor{layer[j].column, layer[j].width, layer[j].decimals,
                                               kLayerValueBounds[j].lower, kLayerValueBounds[j].upper};
    for (int j = 1; j <= SurfaceFieldTable::kRows; ++j)
        tables.surfaces.row(j) = FieldDescriptor{surface[j].column, surface[j].width, surface[j].decimals,
                                                 kSurfaceValueBounds[j].lower, kSurfaceValueBounds[j].upper};
}

} // namespace vaprix
