#pragma once
// Where each number column of the construction table stands, how its value
// is written (both as reports/construction_table.h lays the table out) and
// which typed values it accepts. Filled once at start-up; the construction
// editor moves two bounds as moisture values are confirmed.
#include "model/material_catalogue.h"
#include "reports/construction_table.h"

#include <array>
#include <cstdint>

namespace vaprix {

struct FieldDescriptor {
    std::uint8_t column = 0;    // screen column 1..80 of the value
    std::uint8_t width = 0;     // field width of the number
    std::uint8_t decimals = 0;  // digits after the decimal point
    double lowerBound = 0;      // smallest accepted value (inclusive)
    double upperBound = 0;      // largest accepted value (inclusive)
};

// Rows 1..9: the material values DI, LA, RE, MU, MD, CP, WC, WM, WA, which
// are layer values 2..10 and construction-table columns 2..10.
class LayerFieldTable {
public:
    static constexpr int kRows = kMaterialValueCount;
    const FieldDescriptor& row(int j) const;
    FieldDescriptor& row(int j);
    // A confirmed WC is the least WM any layer may have from now on,
    // a confirmed WM the most WA; nothing resets them.
    void setCriticalMoisture(double WC);
    void setMaximumMoisture(double WM);

private:
    std::array<FieldDescriptor, kRows + 1> rows_{};   // [0] unused
};

// Rows 1..3: alpha, Rs and mu*d of a surface row (table columns 2..4).
class SurfaceFieldTable {
public:
    static constexpr int kRows = construction_table::surface_col::Last - 1;
    const FieldDescriptor& row(int j) const;
    FieldDescriptor& row(int j);

private:
    std::array<FieldDescriptor, kRows + 1> rows_{};   // [0] unused
};

struct FieldTables {
    LayerFieldTable layers;
    SurfaceFieldTable surfaces;
};

// The columns, formats and bounds both tables start with.
void initFieldTables(FieldTables& tables);

} // namespace vaprix
