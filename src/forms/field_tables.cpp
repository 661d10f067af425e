/*
 * Fills the descriptors of the layer and surface tables from the construction table's formats and
 * the model's bounds, and hands them out by checked row number. initFieldTables replaces whole
 * descriptors, so it has to run before setCriticalMoisture and setMaximumMoisture, or the bounds
 * they moved are lost.
 */
#include "forms/field_tables.h"

#include "model/material_catalogue.h"
#include "model/value_bounds.h"
#include "reports/construction_table.h"

#include <stdexcept>

namespace vaprix {

namespace {

// rows are numbered from 1; element 0 is unused
template <class Rows>
auto& rowAt(Rows& rows, int j) {
    // The array holds one element more than there are rows: for the nine layer rows its size is
    // 10, so 0 and 10 throw and 9 passes.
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
    using namespace construction_table;
    // where each value stands and how it is written, as the table lays it
    // out; the bounds are the model's
    auto descriptor = [](const CellFormat& f, const ValueBounds& bounds) {
        // The casts cut silently, so column, width and decimals must each fit in 0 to 255.
        return FieldDescriptor{static_cast<std::uint8_t>(f.screenColumn), static_cast<std::uint8_t>(f.width),
                               static_cast<std::uint8_t>(f.decimals), bounds.lower, bounds.upper};
    };
    for (int c = layer_col::DI; c <= layer_col::Last; ++c)
        tables.layers.row(materialValueOf(c)) =
            descriptor(kLayerColumns[static_cast<std::size_t>(c)].format, kLayerValueBounds[materialValueOf(c)]);
    for (int c = surface_col::Alpha; c <= surface_col::Last; ++c)
        tables.surfaces.row(surfaceValueOf(c)) =
            descriptor(kSurfaceColumns[static_cast<std::size_t>(c)].format, kSurfaceValueBounds[surfaceValueOf(c)]);
}

} // namespace vaprix
