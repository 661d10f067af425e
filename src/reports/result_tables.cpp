/*
 * Lays out the three tables of a run as fixed-width text lines, reading the run's state and
 * writing to the shared report channel. Each writer starts with beginTable and titleBlock and has
 * to leave through endTable, which also turns printed output back to the screen. In between, rows
 * follow one grid: a label area, then columns of 9. Cutting and trimming labels alters the message
 * table itself, so later rows and tables find them already shortened. The summary can end with an
 * assessment whose figures line up under its W and Wi columns.
 */
#include "reports/result_tables.h"

#include "model/saturation.h"
#include "reports/fixed_text.h"
#include "reports/report_messages.h"
#include "ui/text_helpers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>

namespace vaprix {

namespace {

constexpr char kDegree = '\xF8';   // code page 437
// It ends two columns short of its field, so it suits the last value of a line; the total row of
// the moisture table, where W follows, writes its own dash padded to 9.
constexpr std::string_view kNoValue = "      -";   // a dash in the 7th of 9 columns
constexpr std::string_view kPlaneMarker = "   !!!!!";
constexpr std::string_view kOverMaximum = "  ! w > wmax !";

// Begin and end of every run table.
void beginTable(ReportContext& out, int report) {
    if (out.settings.reports.printer[report]) out.channel.openPrinter();
    out.channel.writeRule();
    out.channel.lineEnd();
}

void endTable(ReportContext& out, int report) {
    ReportChannel& channel = out.channel;
    channel.writeRule();
    const bool printed = out.settings.reports.printer[report];
    if (out.settings.reports.screen[report] && !printed) channel.waitForKey();
    if (printed) {
        // The form feed has to go out before the output is switched back to the screen, or it
        // would miss the printer.
        if (out.settings.FF == 1) {
            channel.write(std::string_view(&kFormFeed, 1));
            channel.lineEnd();
        }
        channel.selectReportOutput(kScreenDevice);
    }
}

void titleBlock(ReportContext& out, const RunTableData& run, const std::string& title) {
    ReportChannel& channel = out.channel;
    MessageTable& messages = out.messages;
    channel.writeLine(cutMessage(messages, kMsgReportLabel, 20) + title);
    channel.write(cutMessage(messages, kMsgConstructionFileLabel, 20));
    channel.writeName(run.construction.fileName);
    channel.lineEnd();
    channel.write(cutMessage(messages, kMsgBoundaryFileLabel, 20));
    channel.writeName(run.boundary.fileName);
    channel.lineEnd();
}

void stepLine(ReportContext& out, const RunTableData& run, int y, int p, int s) {
    MessageTable& messages = out.messages;
    // A period outside 1 to kMaxPeriods shows an empty name instead of reading outside the array.
    // The conditional yields a temporary string, which the reference keeps alive to the end of the
    // function.
    const std::string& periodName =
        p >= 1 && p <= kMaxPeriods ? run.boundary.periods[p].name : std::string();
    std::string line = blanks(20);
    line += trimMessage(messages, kMsgYear) + rightAligned(y, 3) + "   ";
    line += trimMessage(messages, kMsgPeriod) + rightAligned(p, 3) + " (" + periodName + ")   ";
    line += trimMessage(messages, kMsgStep) + rightAligned(s, 3);
    out.channel.writeLine(line);
}

// "LA 2 SL 3          Brick": the 24-column label of sub-layer j
std::string subLayerLabel(const RunTableData& run, int j) {
    int layer = run.state.subLayers[j].layer;
    const std::string& name =
        layer >= 1 && layer <= kMaxLayers ? run.construction.layerNames[layer] : std::string();
    // 2 + 2 + 3 + 2 + 15 = 24 columns, as long as both numbers have at most two digits and the
    // name at most 15 characters; rightAligned does not cut, so a longer name pushes the values to
    // the right.
    return "LA" + rightAligned(layer, 2) + " SL" + rightAligned(j, 2) + rightAligned(name, 15);
}

// "IF  2 - 3": the interface between sub-layers j and j+1
std::string interfaceName(int j) { return "IF" + rightAligned(j, 3) + " -" + rightAligned(j + 1, 2); }

// its 24-column label
std::string interfaceLabel(int j) { return interfaceName(j) + blanks(15); }

// Fills the columns from t to cond. A netCond of either sign is shown, followed by 9 blanks over
// the Q column, so that the marker starts after column 69.
void interfaceColumns(ReportChannel& channel, const InterfaceState& face) {
    channel.writeNumber(face.theta, 9, 1);
    channel.writeNumber(face.ps, 9, 0);
    channel.writeNumber(face.p, 9, 0);
    if (face.netCond != 0) {
        channel.writeNumber(face.netCond, 9, 4);
        channel.write(blanks(9));
        channel.write(kPlaneMarker);
    } else {
        channel.write(kNoValue);
    }
    channel.lineEnd();
}

// Label and name take 9 + 15 columns to match the 24 of the other rows. Air has no cond value, so
// 9 blanks skip that column and stepFlux lands under Q. ps is worked out from theta here, whereas
// interfaces bring theirs along.
void airRow(ReportContext& out, int labelMessage, const Surface& surface, double theta, double p,
            double stepFlux) {
    ReportChannel& channel = out.channel;
    channel.write(cutMessage(out.messages, labelMessage, 9) + rightAligned(surface.name, 15));
    channel.writeNumber(theta, 9, 1);
    channel.writeNumber(saturationPressure(theta), 9, 0);
    channel.writeNumber(p, 9, 0);
    channel.write(blanks(9));
    channel.writeNumber(stepFlux, 9, 4);
    channel.lineEnd();
}

// Water held on an interface: only what is there.
void storedColumn(ReportChannel& channel, double stored) {
    if (stored > 0)
        channel.writeNumber(stored, 9, 4);
    else
        channel.write(kNoValue);
    channel.lineEnd();
}

} // namespace

void writeProfileTable(ReportContext& out, const RunTableData& run, int y, int p, int s) {
    ReportChannel& channel = out.channel;
    MessageTable& messages = out.messages;
    const RunState& state = run.state;
    // Sub-layers and interfaces count from 1, and sub-layer j lies between interfaces j and j + 1.
    // With NL = 3 and NI = 4 the rows run: left air, interface 1, sub-layer 1, interface 2,
    // sub-layer 2, interface 3, sub-layer 3, interface 4, right air.
    const int NL = state.subLayerCount;
    const int NI = state.interfaceCount;

    beginTable(out, kProfileReport);
    titleBlock(out, run, trimMessage(messages, kMsgProfileTitle));
    stepLine(out, run, y, p, s);

    channel.writeLine(blanks(24) + "        t       ps        p     cond        Q");
    channel.writeLine(blanks(24) + "     [" + kDegree + "C]     [Pa]     [Pa]  [kg/m2]  [kg/m2]");

    airRow(out, kMsgLeftAirLabel, run.construction.left, state.period.theta1, state.period.p1, state.stepFluxLeft);
    channel.write(cutMessage(messages, kMsgSurfaceInterfaceLabel, 24));
    interfaceColumns(channel, state.interfaces[1]);
    for (int j = 1; j <= NL; ++j) {
        // 36 blanks pass over t, ps, p and cond, which leaves Q as the only value of a sub-layer
        // row.
        channel.write(subLayerLabel(run, j) + blanks(36));
        channel.writeNumber(state.stepFlux[j], 9, 4);
        channel.lineEnd();
        if (j < NL) {
            channel.write(interfaceLabel(j));
            interfaceColumns(channel, state.interfaces[j + 1]);
        }
    }
    // Already cut to 24 columns in the table by the left surface row above, so it can be read as
    // it is.
    channel.write(messages[kMsgSurfaceInterfaceLabel]);
    interfaceColumns(channel, state.interfaces[NI]);
    airRow(out, kMsgRightAirLabel, run.construction.right, state.period.theta2, state.period.p2, state.stepFluxRight);

    channel.write(cutMessage(messages, kMsgNetCondensationLabel, 24) + blanks(27));
    if (state.totalNetCond != 0)
        channel.writeNumber(state.totalNetCond, 9, 4);
    else
        channel.write(kNoValue);
    channel.lineEnd();
    endTable(out, kProfileReport);
}

void writeMoistureTable(ReportContext& out, const RunTableData& run, int y, int p, int s) {
    ReportChannel& channel = out.channel;
    MessageTable& messages = out.messages;
    const RunState& state = run.state;
    const int NL = state.subLayerCount;
    const int NI = state.interfaceCount;

    beginTable(out, kMoistureReport);
    titleBlock(out, run, messages[kMsgMoistureTitle] + trimMessage(messages, kMsgMoistureTitleEnd));
    stepLine(out, run, y, p, s);

    // Exact zeros in both totals replace the table body by one message. endTable still has to run
    // before the return, or a printed report would leave the printer selected.
    if (state.totalWi == 0 && state.totalW == 0) {
        channel.writeLine(blanks(20) + messages[kMsgNoWaterHeld]);
        endTable(out, kMoistureReport);
        return;
    }
    channel.writeLine(blanks(24) + "       Wi        d        w        W");
    channel.writeLine(blanks(24) + "  [kg/m2]      [m]  [kg/m3]  [kg/m2]");

    channel.write(cutMessage(messages, kMsgLeftSurfaceRowLabel, 24));
    storedColumn(channel, state.interfaces[1].stored);
    for (int j = 1; j <= NL; ++j) {
        const SubLayer& sub = state.subLayers[j];
        // A sub-layer leaves the Wi column blank and fills d, w and W, where W = d * w: 0.05 m at
        // 2 kg/m3 hold 0.1 kg/m2.
        channel.write(subLayerLabel(run, j) + blanks(9));
        channel.writeNumber(sub.d, 9, 4);
        if (sub.w != 0) {
            channel.writeNumber(sub.w, 9, 4);
            channel.writeNumber(sub.d * sub.w, 9, 4);
        } else {
            channel.write("      -        -");
        }
        // A storing layer without a maximum has nothing to exceed.
        if (sub.layer >= 1 && sub.layer <= kMaxLayers) {
            const Layer& layer = run.construction.layers[sub.layer];
            // Needs CP equal to 1, a given WM and a w strictly above it; w equal to WM is not
            // marked.
            if (layer.CP == 1 && layer.WM != NOT_GIVEN && layer.WM < sub.w) channel.write(kOverMaximum);
        }
        channel.lineEnd();
        if (j < NL) {
            channel.write(interfaceLabel(j));
            storedColumn(channel, state.interfaces[j + 1].stored);
        }
    }
    channel.write(cutMessage(messages, kMsgRightSurfaceRowLabel, 24));
    storedColumn(channel, state.interfaces[NI].stored);

    channel.write(cutMessage(messages, kMsgTotalRowLabel, 24));
    // The dash is padded to the full 9 here, because 18 blanks for d and w and then the W total
    // follow on the same line.
    if (state.totalWi != 0)
        channel.writeNumber(state.totalWi, 9, 4);
    else
        channel.write("      -  ");
    channel.write(blanks(18));
    if (state.totalW != 0)
        channel.writeNumber(state.totalW, 9, 4);
    else
        channel.write(kNoValue);
    channel.lineEnd();
    endTable(out, kMoistureReport);
}

namespace {

// The columns of the summary rows in front of W: y, p, s, the days, cond.
constexpr int kAssessmentLabelWidth = 29;
constexpr const char* kPlaceGap = "   ";   // between the Wi column and the step

// Works on a copy, so a label cut to 29 columns here stays whole in the message table. The 29 are
// the 3 + 3 + 3 + 7 + 4 + 9 of a step row, which puts the next value under W.
std::string assessmentLabel(std::string_view text) {
    std::string label(text.substr(0, kAssessmentLabelWidth));
    return label + blanks(kAssessmentLabelWidth - static_cast<int>(label.size()));
}

// "Year 1  Period 6  Step 3": a run of 999 years of 999 steps still ends in column 79.
std::string stepPlace(MessageTable& messages, const StepPlace& at) {
    return trimMessage(messages, kMsgYear) + " " + std::to_string(at.year) + "  " + trimMessage(messages, kMsgPeriod) + " " +
           std::to_string(at.period) + "  " + trimMessage(messages, kMsgStep) + " " + std::to_string(at.step);
}

std::string waterHeldRow(const std::string& label, const WaterHeld& held) {
    return assessmentLabel(label) + plainFixed(held.W, 9, 4) + plainFixed(held.Wi, 9, 4);
}

std::string trimmedCopy(std::string text) {
    trimBoth(text);
    return text;
}

// A layer as "LA 3 Perf brk 1200", an interface as the tables label it
// ("IF  1 - 2", the surfaces by their rows of the moisture table, whose
// labels keep their 24 columns there).
std::string placeName(const MessageTable& messages, const Construction& construction, const HeldPlace& place) {
    if (place.layer >= 1 && place.layer <= kMaxLayers)
        return "LA" + rightAligned(place.layer, 2) + " " + trimmedCopy(construction.layerNames[place.layer]);
    if (place.interface == 1) return trimmedCopy(messages[kMsgLeftSurfaceRowLabel]);
    if (place.interface == place.interfaceCount) return trimmedCopy(messages[kMsgRightSurfaceRowLabel]);
    // Interface i separates sub-layers i - 1 and i, so interface 3 is named by the pair 2 and 3.
    return interfaceName(place.interface - 1);
}

// The amount under W or under Wi, then where it was held.
std::string mostHeldRow(MessageTable& messages, const Construction& construction, const HeldPlace& place) {
    const std::string amount = plainFixed(place.amount, 9, 4);
    const std::string columns = place.layer > 0 ? amount + blanks(9) : blanks(9) + amount;
    return assessmentLabel(messages[kMsgMostHeld]) + columns + kPlaceGap +
           placeName(messages, construction, place);
}

int conclusionMessage(YearToYear conclusion) {
    switch (conclusion) {
    case YearToYear::Accumulates: return kMsgAccumulates;
    case YearToYear::OneYearCannotTell: return kMsgOneYear;
    case YearToYear::HeldAllYear: return kMsgHeldAllYear;
    default: return kMsgDriesOut;
    }
}

// Below the step rows, W and Wi under their columns: the largest of each with
// the step that reached it, the most held in one place, the water held at the
// start and at the ends of the first year and of the last two, and the
// conclusion on a line of its own.
void writeAssessment(ReportContext& out, const Construction& construction, const RunAssessment& a) {
    ReportChannel& channel = out.channel;
    MessageTable& messages = out.messages;
    channel.lineEnd();
    std::string row = assessmentLabel(messages[kMsgLargestW]) + plainFixed(a.largestW(), 9, 4);
    // A largest value of 0 has no step to name, since only a value above 0 gets recorded. The 9
    // blanks pass over Wi so that the place starts in the same column as in the next row.
    if (a.largestW() > 0) row += blanks(9) + kPlaceGap + stepPlace(messages, a.largestWAt());
    channel.writeLine(row);
    row = assessmentLabel(messages[kMsgLargestWi]) + blanks(9) + plainFixed(a.largestWi(), 9, 4);
    if (a.largestWi() > 0) row += std::string(kPlaceGap) + stepPlace(messages, a.largestWiAt());
    channel.writeLine(row);
    if (a.mostInOnePlace().amount > 0) channel.writeLine(mostHeldRow(messages, construction, a.mostInOnePlace()));

    channel.writeLine(waterHeldRow(messages[kMsgStartHeld], a.initial()));
    // room for a blank and a year of up to three digits
    const std::string yearEnd(std::string_view(messages[kMsgYearEndHeld]).substr(0, kAssessmentLabelWidth - 4));
    auto yearEndRow = [&](int year, const WaterHeld& held) {
        channel.writeLine(waterHeldRow(yearEnd + " " + std::to_string(year), held));
    };
    // Years already shown are not repeated: a run of 1 year gives row 1, of 2 years rows 1 and 2,
    // of 5 years rows 1, 4 and 5.
    yearEndRow(1, a.endOfFirstYear());
    if (a.years() > 2) yearEndRow(a.years() - 1, a.endOfYearBeforeLast());
    if (a.years() > 1) yearEndRow(a.years(), a.endOfLastYear());
    channel.writeLine(trimMessage(messages, conclusionMessage(a.yearToYear())));
}

} // namespace

std::string unlistedStepsLine(long long count) {
    return blanks(20) + std::to_string(count) + " further steps computed, not listed";
}

void writeSummaryTable(ReportContext& out, const RunTableData& run) {
    ReportChannel& channel = out.channel;
    MessageTable& messages = out.messages;
    const RunState& state = run.state;
    const BoundaryConditions& boundary = run.boundary;

    beginTable(out, kSummaryReport);
    titleBlock(out, run, messages[kMsgSummaryTitle] + trimMessage(messages, kMsgSummaryTitleEnd));

    // Verdict 0 skips the step rows and leaves only its message; verdict 1 gets the rows and a
    // message; kMoistureHeld gets the rows and, when there is one, the assessment.
    if (state.verdict > 0) {
        channel.writeLine(cutMessage(messages, kMsgSummaryHead, 20) + "     cond        W       Wi");
        // Trailing blanks go first, because right alignment would count them and shift the caption
        // away from column 16.
        channel.writeLine(rightAligned(rightTrimMessage(messages, kMsgDayCaption), 16) + blanks(4) +
                          "  [kg/m2]  [kg/m2]  [kg/m2]");
        const History& history = state.history;
        long long k = 0;
        double elapsed = 0;
        std::string row;
        row.reserve(64);
        // k is tested before it is raised, so entries 1 to kHistoryLength can be read and entry 0
        // is not. All three loops carry the test, so a full history ends the whole listing.
        for (int y = 1; y <= boundary.NC && k < kHistoryLength; ++y) {
            for (int p = 1; p <= boundary.P && p <= kMaxPeriods && k < kHistoryLength; ++p) {
                // The period's days are shared evenly among its steps: D = 30 and NS = 3 give 10,
                // and elapsed goes 10, 20, 30 and on through later periods and years without a
                // reset.
                const double stepDays = boundary.periods[p].D / boundary.NS;
                for (int s = 1; s <= boundary.NS && k < kHistoryLength; ++s) {
                    ++k;
                    elapsed += stepDays;
                    row.clear();
                    appendWhole(row, y, 3);
                    appendWhole(row, p, 3);
                    appendWhole(row, s, 3);
                    appendFixed(row, elapsed, 7, 1);
                    row.append(4, ' ');
                    appendFixed(row, history.netCond[k], 9, 4);
                    appendFixed(row, history.W[k], 9, 4);
                    appendFixed(row, history.Wi[k], 9, 4);
                    channel.writeLine(row);
                }
            }
        }
        // History holds the first steps only; the rest were computed all the same.
        const long long unlisted = runStepCount(boundary) - k;
        if (unlisted > 0) channel.writeLine(unlistedStepsLine(unlisted));
        // The assessment may be null, and years() is 0 until a year has ended, when there are no
        // year ends to show.
        if (state.verdict == kMoistureHeld && run.assessment && run.assessment->years() > 0)
            writeAssessment(out, run.construction, *run.assessment);
    }
    if (state.verdict == 1) channel.writeLine(trimMessage(messages, kMsgCondensationBelowLimit));
    if (state.verdict == 0) channel.writeLine(trimMessage(messages, kMsgNoCondensation));
    endTable(out, kSummaryReport);
}

} // namespace vaprix
