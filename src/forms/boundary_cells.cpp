#include "forms/boundary_cells.h"

#include "forms/questions.h"
#include "model/derive.h"
#include "model/number_text.h"
#include "model/saturation.h"
#include "model/value_bounds.h"
#include "reports/report_context.h"

namespace vaprix {

namespace {

constexpr int kValueColumn = 21;   // file name, comment, years, steps; period column 2
constexpr int kNameColumn = 6;
constexpr int kCellWidth = 8;
constexpr int kCountWidth = 4;
constexpr int kMaxTextFileName = 30;

bool given(double v) { return v != NOT_GIVEN; }

// Period cell c = 2..8: its value and decimals.
double periodValue(const Period& p, int column) {
    switch (column) {
    case 2: return p.D;
    case 3: return p.t1;
    case 4: return p.phi1;
    case 5: return p.p1;
    case 6: return p.t2;
    case 7: return p.phi2;
    default: return p.p2;
    }
}

int periodDecimals(int column) {
    switch (column) {
    case 2: return 2;
    case 5: case 8: return 0;
    default: return 1;
    }
}

int screenColumn(int column) {
    return column == 1 ? kNameColumn : kValueColumn + kCellWidth * (column - 2);
}

// The two sides use the same three columns: temperature, humidity, pressure.
struct Side {
    double& theta;
    double& phi;
    double& p;
    int firstColumn;   // 3 for side 1, 6 for side 2
};

Side sideOf(Period& period, int column) {
    if (column <= 5) return {period.t1, period.phi1, period.p1, 3};
    return {period.t2, period.phi2, period.p2, 6};
}

// 100 p / ps(theta); not given without a temperature, whose saturation
// pressure is no divisor
double humidityOf(double p, double theta) {
    if (!given(theta) || !given(p)) return NOT_GIVEN;
    double ps = saturationPressure(theta);
    return ps > 0 ? 100.0 * p / ps : NOT_GIVEN;
}

// A temperature keeps the humidity and moves the pressure; a humidity sets
// the pressure; a pressure sets the humidity.
void applyHumidityRule(Period& period, int column) {
    Side side = sideOf(period, column);
    int offset = column - side.firstColumn;
    if (offset == 0) {
        if (given(side.phi)) side.p = saturationPressure(side.theta) * side.phi / 100.0;
    } else if (offset == 1) {
        if (side.phi >= 0) side.p = saturationPressure(side.theta) * side.phi / 100.0;
    } else {
        side.phi = humidityOf(side.p, side.theta);
    }
}

// The question of period cell c, with its message and bounds.
void askPeriodCell(InputKit& kit, Period& period, int column, bool prefill) {
    if (column == 1) {
        askText(kit, period.name, kMsgPeriodName, static_cast<int>(kNameLength), prefill);
        return;
    }
    if (column == 2) {
        askReal(kit, period.D, kMsgDuration, prefill, true, true, false, kDurationBounds.lower, kDurationBounds.upper);
        return;
    }
    Side side = sideOf(period, column);
    int offset = column - side.firstColumn;
    int message = kMsgSide1Temperature + (side.firstColumn == 3 ? 0 : 3) + offset;
    if (offset == 0)
        askReal(kit, side.theta, message, prefill, true, true, false, kTemperatureBounds.lower,
               kTemperatureBounds.upper);
    else if (offset == 1)
        askReal(kit, side.phi, message, prefill, true, true, true, kHumidityBounds.lower, kHumidityBounds.upper);
    else {   // the bound is the saturation pressure at the temperature as it is now
        const ValueBounds pressure = vapourPressureBounds(side.theta);
        askReal(kit, side.p, message, prefill, true, true, false, pressure.lower, pressure.upper);
    }
}

} // namespace

void drawBoundaryCell(Console& console, const BoundaryConditions& b, int column, int row,
                      bool highlighted) {
    std::string text;
    if (row <= 4) {
        console.gotoXY(kValueColumn, row);
        console.clearToEndOfLine();
        if (row == 1) text = b.fileName;
        else if (row == 2) text = b.comment;
        else text = rightAligned(row == 3 ? b.NC : b.NS, kCountWidth);
    } else {
        int p = row - (kBoundaryFirstPeriodRow - 1);
        if (p < 1 || p > b.P || p > kMaxPeriods || column < 1 || column > kBoundaryColumns) return;
        const Period& period = b.periods[p];
        console.gotoXY(screenColumn(column), row);
        text = column == 1 ? rightAligned(period.name, static_cast<int>(kNameLength))
                           : formatNumber(periodValue(period, column), kCellWidth, periodDecimals(column));
    }
    if (highlighted) console.highlightColours();
    if (row == 1) console.writeName(text);   // the file system's bytes, as typed
    else console.write(text);
    console.normalColours();
}

void editBoundaryCell(InputKit& kit, BoundaryConditions& b, int column, int row, bool prefill) {
    Console& console = kit.console;
    if (!prefill) drawBoundaryCell(console, b, column, row, true);
    if (row <= 4) {
        if (row == 1) {
            askName(kit, b.fileName, kMsgBoundaryFileName, kMaxTextFileName, prefill);
        } else if (row == 2) {
            askText(kit, b.comment, kMsgBoundaryComment, static_cast<int>(kCommentLength), prefill);
        } else {
            int& count = row == 3 ? b.NC : b.NS;
            std::int16_t value = static_cast<std::int16_t>(count);
            const ValueBounds& bounds = row == 3 ? kYearsBounds : kStepsBounds;
            askInteger(kit, value, row == 3 ? kMsgYears : kMsgStepsPerPeriod, true, true, true,
                       static_cast<int>(bounds.lower), static_cast<int>(bounds.upper));
            count = value;
        }
        drawBoundaryCell(console, b, column, row, prefill);
        return;
    }
    int p = row - (kBoundaryFirstPeriodRow - 1);
    if (p < 1 || p > b.P || p > kMaxPeriods || column < 1 || column > kBoundaryColumns) return;
    Period& period = b.periods[p];
    askPeriodCell(kit, period, column, prefill);
    if (column >= 3) {
        // the side as the file keeps it: a temperature to 0.1 C before it
        // moves the pressure, the pressure to 1 Pa, and the humidity of that
        const Side side = sideOf(period, column);
        side.theta = temperatureAsStored(side.theta);
        applyHumidityRule(period, column);
        keepSideAsStored(period, side.firstColumn == 3 ? 1 : 2);
        for (int other = side.firstColumn; other < side.firstColumn + 3; ++other)
            if (other != column) drawBoundaryCell(console, b, other, row, false);
    }
    drawBoundaryCell(console, b, column, row, prefill);
}

void askPeriod(InputKit& kit, BoundaryConditions& b, int p) {
    int row = p + kBoundaryFirstPeriodRow - 1;
    for (int column = 1; column <= 4; ++column) editBoundaryCell(kit, b, column, row, false);
    if (!given(b.periods[p].phi1)) editBoundaryCell(kit, b, 5, row, false);
    for (int column = 6; column <= 7; ++column) editBoundaryCell(kit, b, column, row, false);
    if (!given(b.periods[p].phi2)) editBoundaryCell(kit, b, 8, row, false);
}

} // namespace vaprix
