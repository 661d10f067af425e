#include "forms/boundary_cells.h"

#include "forms/questions.h"
#include "model/derive.h"
#include "model/saturation.h"
#include "model/value_bounds.h"
#include "reports/boundary_table.h"

namespace vaprix {

namespace {

using namespace boundary_table;

constexpr int kMaxTextFileName = 30;

bool given(double v) { return v != NOT_GIVEN; }

const PeriodColumn& periodColumn(int column) { return kPeriodColumns[static_cast<std::size_t>(column)]; }

// The two sides use the same three columns: temperature, humidity, pressure.
struct Side {
    double& theta;
    double& phi;
    double& p;
    int firstColumn;   // T1 for side 1, T2 for side 2
};

Side sideOf(Period& period, int column) {
    if (column < period_col::T2) return {period.t1, period.phi1, period.p1, period_col::T1};
    return {period.t2, period.phi2, period.p2, period_col::T2};
}

// The offsets of a side's three columns from its first.
constexpr int kTemperature = 0, kHumidity = 1, kPressure = 2;

// A temperature keeps the humidity and moves the pressure; a humidity sets
// the pressure; a pressure sets the humidity.
void applyHumidityRule(Period& period, int column) {
    Side side = sideOf(period, column);
    int offset = column - side.firstColumn;
    if (offset == kTemperature) {
        if (given(side.phi)) side.p = saturationPressure(side.theta) * side.phi / 100.0;
    } else if (offset == kHumidity) {
        if (side.phi >= 0) side.p = saturationPressure(side.theta) * side.phi / 100.0;
    } else {
        side.phi = relativeHumidity(side.p, side.theta);
    }
}

// The bounds of a period cell's question; a vapour pressure's is the
// saturation pressure at the side's temperature as it is now.
ValueBounds periodBounds(Period& period, int column) {
    if (column == period_col::D) return kDurationBounds;
    Side side = sideOf(period, column);
    switch (column - side.firstColumn) {
    case kTemperature: return kTemperatureBounds;
    case kHumidity: return kHumidityBounds;
    default: return vapourPressureBounds(side.theta);
    }
}

// The question of period cell c, with its message and bounds.
void askPeriodCell(InputKit& kit, Period& period, int column, bool prefill) {
    const PeriodColumn& col = periodColumn(column);
    if (column == period_col::Name) {
        askText(kit, period.name, col.question, static_cast<int>(kNameLength), prefill);
        return;
    }
    const ValueBounds bounds = periodBounds(period, column);
    askReal(kit, period.*col.value, col.question, prefill, true, true, col.keepOnEmpty, bounds.lower, bounds.upper);
}

bool isPeriodCell(const BoundaryConditions& b, int column, int row) {
    const int p = periodOfRow(row);
    return p >= 1 && p <= b.P && p <= kMaxPeriods && column >= 1 && column <= period_col::Last;
}

} // namespace

void drawBoundaryCell(Console& console, const BoundaryConditions& b, int column, int row,
                      bool highlighted) {
    std::string text;
    if (row <= kLastSingleRow) {
        console.gotoXY(kValueColumn, row);
        console.clearToEndOfLine();
        if (row == kFileNameRow) text = b.fileName;
        else if (row == kCommentRow) text = b.comment;
        else text = countText(b, row);
    } else {
        if (!isPeriodCell(b, column, row)) return;
        console.gotoXY(periodColumn(column).format.screenColumn, row);
        text = periodCellText(b.periods[periodOfRow(row)], column);
    }
    if (highlighted) console.highlightColours();
    if (row == kFileNameRow) console.writeName(text);   // the file system's bytes, as typed
    else console.write(text);
    console.normalColours();
}

void editBoundaryCell(InputKit& kit, BoundaryConditions& b, int column, int row, bool prefill) {
    Console& console = kit.console;
    if (!prefill) drawBoundaryCell(console, b, column, row, true);
    if (row <= kLastSingleRow) {
        if (row == kFileNameRow) {
            askName(kit, b.fileName, kMsgBoundaryFileName, kMaxTextFileName, prefill);
        } else if (row == kCommentRow) {
            askText(kit, b.comment, kMsgBoundaryComment, static_cast<int>(kCommentLength), prefill);
        } else {
            const bool years = row == kYearsRow;
            int& count = years ? b.NC : b.NS;
            std::int16_t value = static_cast<std::int16_t>(count);
            const ValueBounds& bounds = years ? kYearsBounds : kStepsBounds;
            askInteger(kit, value, years ? kMsgYears : kMsgStepsPerPeriod, true, true, true,
                       static_cast<int>(bounds.lower), static_cast<int>(bounds.upper));
            count = value;
        }
        drawBoundaryCell(console, b, column, row, prefill);
        return;
    }
    if (!isPeriodCell(b, column, row)) return;
    Period& period = b.periods[periodOfRow(row)];
    askPeriodCell(kit, period, column, prefill);
    if (column >= period_col::T1) {
        // the side as the file keeps it: a temperature to 0.1 C before it
        // moves the pressure, the pressure to 1 Pa, and the humidity of that
        const Side side = sideOf(period, column);
        side.theta = temperatureAsStored(side.theta);
        applyHumidityRule(period, column);
        keepSideAsStored(period, side.firstColumn == period_col::T1 ? 1 : 2);
        for (int other = side.firstColumn; other <= side.firstColumn + kPressure; ++other)
            if (other != column) drawBoundaryCell(console, b, other, row, false);
    }
    drawBoundaryCell(console, b, column, row, prefill);
}

void askPeriod(InputKit& kit, BoundaryConditions& b, int p) {
    const int row = periodRow(p);
    for (int column = period_col::Name; column <= period_col::Phi1; ++column) editBoundaryCell(kit, b, column, row, false);
    if (!given(b.periods[p].phi1)) editBoundaryCell(kit, b, period_col::P1, row, false);
    for (int column = period_col::T2; column <= period_col::Phi2; ++column) editBoundaryCell(kit, b, column, row, false);
    if (!given(b.periods[p].phi2)) editBoundaryCell(kit, b, period_col::P2, row, false);
}

} // namespace vaprix
