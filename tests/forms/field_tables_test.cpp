/*
 * Checks that initFieldTables fills the layer and surface tables with the expected column, width,
 * decimals and bounds, and that two setters move one bound each. Rows are numbered from 1. Each
 * test fills its own tables, so a bound moved in one does not reach the next.
 */
#include "forms/field_tables.h"
#include "model/material_catalogue.h"

#include <gtest/gtest.h>

#include <stdexcept>

using namespace vaprix;

namespace {

struct Row { int column, width, decimals; double lower, upper; };

// Bounds are compared exactly, without a tolerance, so the tables have to hold the very same
// values as the literals.
void expectRow(const FieldDescriptor& f, const Row& want) {
    EXPECT_EQ(f.column, want.column);
    EXPECT_EQ(f.width, want.width);
    EXPECT_EQ(f.decimals, want.decimals);
    EXPECT_EQ(f.lowerBound, want.lower);
    EXPECT_EQ(f.upperBound, want.upper);
}

} // namespace

TEST(FieldTables, StartWithTheColumnsFormatsAndBoundsOfTheConstructionTable) {
    FieldTables t;
    initFieldTables(t);
    const Row layer[] = {
        {21, 8, 4, 1e-12, 99.9},     // DI
        {29, 8, 3, 0.0001, 999.9},   // LA
        {37, 8, 3, 1e-12, 999.9},    // RE
        {45, 9, 1, 0.1, 1e24},       // MU
        {54, 9, 4, 1e-12, 1e24},     // MD
        {63, 4, 0, 0, 1.5},          // CP
        {67, 4, 0, 1e-12, 999.9},    // WC
        {71, 5, 0, 1e-12, 999.9},    // WM
        {76, 4, 0, 0, 999.9},        // WA
    };
    // row() counts from 1 and the array from 0, hence j - 1. A row added to the table needs one in
    // the array too, or the loop reads past its end.
    for (int j = 1; j <= LayerFieldTable::kRows; ++j) {
        SCOPED_TRACE(kMaterialKeys[j]);
        expectRow(t.layers.row(j), layer[j - 1]);
    }
    const Row surface[] = {
        {25, 6, 1, 0.001, 999.9},    // alpha
        {37, 8, 3, 0.001, 999.9},    // Rs
        {54, 9, 4, 1e-12, 1e24},     // mu*d
    };
    for (int j = 1; j <= SurfaceFieldTable::kRows; ++j) {
        SCOPED_TRACE(j);
        expectRow(t.surfaces.row(j), surface[j - 1]);
    }
}

TEST(FieldTables, LayerColumnsFollowEachOtherWithinTheScreen) {
    FieldTables t;
    initFieldTables(t);
    // the layer name stands in columns 6..20; each value starts where the last one ended
    int next = 6 + 15;
    for (int j = 1; j <= LayerFieldTable::kRows; ++j) {
        EXPECT_EQ(t.layers.row(j).column, next) << kMaterialKeys[j];
        next = t.layers.row(j).column + t.layers.row(j).width;
    }
    // The last value starts in column 76 and is 4 wide, so next is 80 and the row ends in column
    // 79.
    EXPECT_LE(next - 1, 80);
}

TEST(FieldTables, ConfirmedMoistureValuesMoveTwoBoundsUntilTheProgramEnds) {
    FieldTables t;
    initFieldTables(t);
    // The critical value becomes the lower bound of WM and the maximum the upper bound of WA; the
    // opposite bound of each row stays.
    t.layers.setCriticalMoisture(50);
    EXPECT_EQ(t.layers.row(kWM).lowerBound, 50);
    EXPECT_EQ(t.layers.row(kWM).upperBound, 999.9);
    EXPECT_EQ(t.layers.row(kWA).upperBound, 999.9);
    t.layers.setMaximumMoisture(180);
    EXPECT_EQ(t.layers.row(kWA).upperBound, 180);
    EXPECT_EQ(t.layers.row(kWA).lowerBound, 0);
    // the last confirmed value counts, smaller or larger
    t.layers.setCriticalMoisture(30);
    t.layers.setMaximumMoisture(400);
    EXPECT_EQ(t.layers.row(kWM).lowerBound, 30);
    EXPECT_EQ(t.layers.row(kWA).upperBound, 400);
    // no other row moves
    EXPECT_EQ(t.layers.row(kWC).lowerBound, 1e-12);
    EXPECT_EQ(t.layers.row(kWC).upperBound, 999.9);
}

TEST(FieldTables, RowsOutsideTheTableAreRefused) {
    FieldTables t;
    initFieldTables(t);
    // Row 0 is refused because counting starts at 1; 10 and 4 are each one past the last row.
    EXPECT_THROW(t.layers.row(0), std::out_of_range);
    EXPECT_THROW(t.layers.row(10), std::out_of_range);
    EXPECT_THROW(t.surfaces.row(0), std::out_of_range);
    EXPECT_THROW(t.surfaces.row(4), std::out_of_range);
}
