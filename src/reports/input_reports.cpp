/*
 * Writes the input data as text tables: the construction, the boundary conditions and the report
 * heading. A report is one list set between an opening and a closing step, and these two steps
 * deal with the printer, the rules, the key wait and the form feed. The lists themselves write to
 * whatever device the channel is on, so they can also be used without a report around them. Table
 * rows are put together as whole strings from the cell formats before they go to the channel.
 */
#include "reports/input_reports.h"

#include "model/number_text.h"
#include "reports/boundary_table.h"
#include "reports/construction_table.h"
#include "reports/report_messages.h"

namespace vaprix {

namespace {

using namespace construction_table;

// A row of a table written cell after cell: each cell comes after as many
// blanks as the table puts between it and the cell before, and what stands
// in front of the first cell (the label) is written as it is.
class TableRow {
public:
    // nextColumn is the screen column, counted from 1, right behind the label, so the label has to
    // be nextColumn - 1 characters long: "LA  1" has 5, and the name starts in column 6.
    TableRow(std::string label, int nextColumn) : text_(std::move(label)), next_(nextColumn) {}
    void add(const CellFormat& format, const std::string& cell, std::string_view before = {},
             std::string_view after = {}) {
        // The text in front of a cell takes its room from the gap. In a surface row the name ends
        // in column 20, alpha starts in 25 and its front text is 4 long, so 25 - 21 - 4 = 0 blanks
        // are left.
        text_ += blanks(format.screenColumn - next_ - static_cast<int>(before.size()));
        text_ += before;
        text_ += cell;
        text_ += after;
        // Reckoned from the format and not from the cell's length, so a cell has to come padded to
        // its width. After alpha this gives 25 + 6 + 6 = 37, exactly where Rs starts.
        next_ = format.screenColumn + format.width + static_cast<int>(after.size());
    }
    const std::string& text() const { return text_; }

private:
    std::string text_;
    int next_;   // the screen column after the last cell
};

std::string numberCell(double value, const CellFormat& format) {
    return formatNumber(value, format.width, format.decimals);
}

// "Left        Exterior α =  23.0 W/m2K   0.043            0.0014"
void writeSurfaceRow(ReportContext& out, int labelMessage, const Surface& surface) {
    TableRow row(cutMessage(out.messages, labelMessage, kNameColumn - 1), kNameColumn);
    for (int c = surface_col::Name; c <= surface_col::Last; ++c) {
        const SurfaceColumn& col = kSurfaceColumns[static_cast<std::size_t>(c)];
        row.add(col.format, surfaceCellText(surface, c), col.before, col.after);
    }
    out.channel.writeLine(row.text());
}

// i counts from 1 and serves both as the number in the label and as the index of the layer.
void writeLayerRow(ReportChannel& channel, const Construction& construction, int i) {
    TableRow row("LA" + rightAligned(i, 3), kNameColumn);
    for (int c = layer_col::Name; c <= layer_col::Last; ++c)
        row.add(kLayerColumns[static_cast<std::size_t>(c)].format, layerCellText(construction, i, c));
    channel.writeLine(row.text());
}

// The totals below the table: d, R and mu*d of the layers under their
// columns; then k, R_T and Z_T with the surfaces.
void writeTotals(ReportContext& out, const Construction& construction) {
    const CellFormat& d = kLayerColumns[layer_col::DI].format;
    const CellFormat& R = kLayerColumns[layer_col::RE].format;
    const CellFormat& sd = kLayerColumns[layer_col::MD].format;
    TableRow layers(cutMessage(out.messages, kMsgLayersTotalLabel, kLabelWidth), kValueColumn);
    layers.add(d, numberCell(construction.sumD, d));
    layers.add(R, numberCell(construction.sumR, R));
    // The sum is a vapour resistance; divided by kVapourFactor it becomes mu*d, the quantity of
    // the column it stands under. ZT below is converted in the same way.
    layers.add(sd, numberCell(construction.sumZ / kVapourFactor, sd));
    out.channel.writeLine(layers.text());

    TableRow whole(cutMessage(out.messages, kMsgConstructionTotalLabel, kLabelWidth), kValueColumn);
    // k is the reciprocal of the total resistance: an RT of 2.5 is written as 0.400. Its front and
    // back texts are as long as alpha's, so R follows in column 37 without a gap.
    whole.add(kTransmittanceCell, numberCell(1.0 / construction.RT, kTransmittanceCell), " k =", " W/m2K");
    whole.add(R, numberCell(construction.RT, R));
    whole.add(sd, numberCell(construction.ZT / kVapourFactor, sd));
    out.channel.writeLine(whole.text());
}

// A report of the input data stands between two rules, on the printer when asked.
void beginInputReport(ReportContext& out, int dest) {
    // Opened before the first rule, so a printout given up with Esc leaves here by exception with
    // nothing of the report written. For the screen nothing is selected: the channel has to be
    // there already.
    if (dest == kPrinterDevice) out.channel.openPrinter();
    out.channel.writeRule();
    out.channel.lineEnd();
}

// After a report on the screen the user reads it; a printed one hands the
// channel back to the screen.
void endInputReport(ReportContext& out, int dest, bool formFeed) {
    out.channel.writeRule();
    if (dest == kScreenDevice) {
        out.channel.waitForKey();
        return;
    }
    // Both the caller and the setting must want the page ended. The construction report passes
    // false, so it sends no form feed whatever FF is.
    if (formFeed && out.settings.FF == 1) {
        // kFormFeed is a single char without a terminating zero, so the length has to be given.
        out.channel.write(std::string_view(&kFormFeed, 1));
        out.channel.lineEnd();
    }
    // Comes last because the rule and the form feed must still reach the printer; without it,
    // later screen output would be printed too.
    out.channel.selectReportOutput(kScreenDevice);
}

} // namespace

// Writes one line per table row: file name, comment and two headings, which puts the left surface
// in row 5 (kLeftSurfaceRow) and layer i in row 5 + i. A line added or dropped here would shift
// the rows against those constants.
void writeConstructionList(ReportContext& out, const Construction& construction) {
    ReportChannel& channel = out.channel;
    MessageTable& messages = out.messages;
    channel.write(cutMessage(messages, kMsgConstructionFileLabel, kLabelWidth));
    channel.writeName(construction.fileName);
    channel.lineEnd();
    channel.writeLine(cutMessage(messages, kMsgConstructionCommentLabel, kLabelWidth) + construction.comment);
    for (const auto& heading : construction_table::kHeadingMessages)
        channel.writeLine(blanks(kLabelWidth) + messages[heading[0]] + rightTrimMessage(messages, heading[1]));
    writeSurfaceRow(out, kMsgLeftSurfaceLabel, construction.left);
    // The second condition keeps the index within kMaxLayers even if N is larger; layers beyond it
    // are not listed.
    for (int i = 1; i <= construction.N && i <= kMaxLayers; ++i) writeLayerRow(channel, construction, i);
    writeSurfaceRow(out, kMsgRightSurfaceLabel, construction.right);
}

void writeConstructionReport(ReportContext& out, const Construction& construction, int dest) {
    beginInputReport(out, dest);
    writeConstructionList(out, construction);
    out.channel.lineEnd();
    writeTotals(out, construction);
    endInputReport(out, dest, false);
}

void writeBoundaryList(ReportContext& out, const BoundaryConditions& boundary) {
    ReportChannel& channel = out.channel;
    MessageTable& messages = out.messages;
    namespace bt = boundary_table;
    channel.write(cutMessage(messages, kMsgBoundaryFileLabel, bt::kLabelWidth));
    channel.writeName(boundary.fileName);
    channel.lineEnd();
    channel.writeLine(cutMessage(messages, kMsgBoundaryCommentLabel, bt::kLabelWidth) + boundary.comment);
    channel.writeLine(cutMessage(messages, kMsgYearsLabel, bt::kLabelWidth) + bt::countText(boundary, bt::kYearsRow));
    channel.writeLine(cutMessage(messages, kMsgStepsLabel, bt::kLabelWidth) + bt::countText(boundary, bt::kStepsRow));
    const auto& heads = bt::kHeadingMessages;
    channel.writeLine(blanks(bt::kLabelWidth) + messages[heads[0][0]] + rightTrimMessage(messages, heads[0][1]));
    channel.write(blanks(bt::kLabelWidth) + messages[heads[1][0]] + rightTrimMessage(messages, heads[1][1]));
    // The line end goes out before each period instead of after it, which is what leaves the last
    // row open. With P = 0 the open row is the second heading.
    for (int p = 1; p <= boundary.P && p <= kMaxPeriods; ++p) {
        channel.lineEnd();
        TableRow row("CL" + rightAligned(p, 3), bt::kPeriodColumns[bt::period_col::Name].format.screenColumn);
        for (int c = bt::period_col::Name; c <= bt::period_col::Last; ++c)
            row.add(bt::kPeriodColumns[static_cast<std::size_t>(c)].format, bt::periodCellText(boundary.periods[p], c));
        channel.write(row.text());
    }
}

void writeBoundaryReport(ReportContext& out, const BoundaryConditions& boundary, int dest) {
    beginInputReport(out, dest);
    writeBoundaryList(out, boundary);
    out.channel.lineEnd();   // the list leaves its last row open
    endInputReport(out, dest, true);
}

// Opens the printer and gives it back within the call, so a report printed next has to open it
// again. There is no key wait and no form feed here. The heading's lines are read from index 1 to
// 8.
void printReportHeading(ReportContext& out, const ReportHeading& heading, int dest) {
    ReportChannel& channel = out.channel;
    if (dest == kPrinterDevice) {
        channel.openPrinter();
        channel.lineEnd();
    }
    channel.writeRule();
    channel.lineEnd();
    for (int line = 1; line <= 8; ++line) channel.writeLine(heading.lines[line]);
    channel.writeRule();
    if (dest == kPrinterDevice) channel.selectReportOutput(kScreenDevice);
}

} // namespace vaprix
