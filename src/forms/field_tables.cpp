#include "forms/field_tables.h"

#include "model/material_catalogue.h"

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
    //                                   column width decimals lower  upper
    tables.layers.row(kDI) = FieldDescriptor{21, 8, 4, 1e-12, 99.9};
    tables.layers.row(kLA) = FieldDescriptor{29, 8, 3, 0.0001, 999.9};
    tables.layers.row(kRE) = FieldDescriptor{37, 8, 3, 1e-12, 999.9};
    tables.layers.row(kMU) = FieldDescriptor{45, 9, 1, 0.1, 1e24};
    tables.layers.row(kMD) = FieldDescriptor{54, 9, 4, 1e-12, 1e24};
    tables.layers.row(kCP) = FieldDescriptor{63, 4, 0, 0, 1.5};
    tables.layers.row(kWC) = FieldDescriptor{67, 4, 0, 1e-12, 999.9};
    tables.layers.row(kWM) = FieldDescriptor{71, 5, 0, 1e-12, 999.9};
    tables.layers.row(kWA) = FieldDescriptor{76, 4, 0, 0, 999.9};

    tables.surfaces.row(1) = FieldDescriptor{25, 6, 1, 0.001, 999.9};   // alpha [W/m2K]
    tables.surfaces.row(2) = FieldDescriptor{37, 8, 3, 0.001, 999.9};   // Rs [m2K/W]
    tables.surfaces.row(3) = FieldDescriptor{54, 9, 4, 1e-12, 1e24};    // mu*d [m]
}

} // namespace vaprix
