/*
 * Prints the entered data as fixed-column text through the one report channel.
 * writeConstructionReport and writeBoundaryReport frame a list between rules: they open the
 * printer before the first write if it is the destination, and endInputReport finishes by waiting
 * for a key or handing the channel back to the screen. The list functions choose no device and
 * wait for nothing, so they write wherever the channel points at the time. Labels come from the
 * message table, and cutting or trimming one changes the stored text for later readers too.
 */
#include "reports/input_reports.h"

namespace vaprix {

namespace {

constexpr char kAlpha = '\xE0';   // code page 437

void writeColumn(ReportChannel& channel, double value, ColumnFormat format) {
    channel.writeNumber(value, format.width, format.decimals);
}

// "name  α = 23.0 W/m2K   0.043         0.0014": Rs under RE, mu*d under MD
void writeSurfaceRow(ReportContext& out, int labelMessage, const Surface& surface) {
    ReportChannel& channel = out.channel;
    // Label 5, name 15, the alpha sign with its blanks 4, value 6 and unit 6 end at column 36,
    // where RE starts in a layer row (20 + DI 8 + LA 8). The 9 blanks further on stand for the MU
    // column. A message shorter than 5 is not padded and would shift the row.
    channel.write(cutMessage(out.messages, labelMessage, 5));
    channel.write(rightAligned(surface.name, 15));
    channel.write(std::string(" ") + kAlpha + " =");
    channel.writeNumber(surface.alpha, 6, 1);
    channel.write(" W/m2K");
    writeColumn(channel, surface.Rs, layer_columns::RE);
    channel.write(blanks(9));
    writeColumn(channel, surface.MD, layer_columns::MD);
    channel.lineEnd();
}

void writeLayerRow(ReportChannel& channel, const Construction& construction, int i) {
    // i is both the array index and the number printed, so layers count from 1.
    const Layer& layer = construction.layers[i];
    channel.write("LA");
    channel.write(rightAligned(i, 3));
    channel.write(rightAligned(construction.layerNames[i], 15));
    writeColumn(channel, layer.DI, layer_columns::DI);
    writeColumn(channel, layer.LA, layer_columns::LA);
    writeColumn(channel, layer.RE, layer_columns::RE);
    writeColumn(channel, layer.MU, layer_columns::MU);
    writeColumn(channel, layer.MD, layer_columns::MD);
    writeColumn(channel, layer.CP, layer_columns::CP);
    if (layer.CP == 1) {
        writeColumn(channel, layer.WC, layer_columns::WC);
        writeColumn(channel, layer.WM, layer_columns::WM);
        writeColumn(channel, layer.WA, layer_columns::WA);
    } else {
        // 13 characters, the widths of WC, WM and WA together (4 + 5 + 4), with each dash in the
        // last place of its column.
        channel.write("   -    -   -");
    }
    channel.lineEnd();
}

// After a report on the screen the user reads it; a printed one hands the
// channel back to the screen.
void endInputReport(ReportContext& out, int dest, bool formFeed) {
    if (dest == kScreenDevice) {
        waitForKey(out.channel.console());
        return;
    }
    if (formFeed && out.settings.FF == 1) {
        // A single char has no terminating zero, so the view is given its length of 1.
        out.channel.write(std::string_view(&kFormFeed, 1));
        out.channel.lineEnd();
    }
    // Comes after the form feed, which would otherwise go to the screen instead of the printer.
    out.channel.selectReportOutput(kScreenDevice);
}

} // namespace

void writeConstructionList(ReportContext& out, const Construction& construction) {
    ReportChannel& channel = out.channel;
    MessageTable& messages = out.messages;
    channel.write(cutMessage(messages, 98, 20));
    channel.writeName(construction.fileName);
    channel.lineEnd();
    channel.writeLine(cutMessage(messages, 99, 20) + construction.comment);
    channel.writeLine(blanks(20) + messages[190] + rightTrimMessage(messages, 191));
    channel.writeLine(blanks(20) + messages[192] + rightTrimMessage(messages, 193));
    writeSurfaceRow(out, 100, construction.left);
    // N is capped at kMaxLayers so that the loop stays within the layers; with N = 0 the two
    // surface rows follow each other directly.
    for (int i = 1; i <= construction.N && i <= kMaxLayers; ++i) writeLayerRow(channel, construction, i);
    writeSurfaceRow(out, 101, construction.right);
}

void writeConstructionReport(ReportContext& out, const Construction& construction, int dest) {
    ReportChannel& channel = out.channel;
    if (dest == kPrinterDevice) channel.openPrinter();
    channel.writeRule();
    channel.lineEnd();
    writeConstructionList(out, construction);
    channel.lineEnd();

    // The totals keep to the columns of the layer rows: label 20, DI 8, then 8 blanks for LA, RE
    // 8, 9 blanks for MU, and MD 9.
    channel.write(cutMessage(out.messages, 102, 20));
    writeColumn(channel, construction.sumD, layer_columns::DI);
    channel.write(blanks(8));
    writeColumn(channel, construction.sumR, layer_columns::RE);
    channel.write(blanks(9));
    // Dividing by kVapourFactor brings the sum to the quantity of the MD column it stands under.
    writeColumn(channel, construction.sumZ / kVapourFactor, layer_columns::MD);
    channel.lineEnd();

    channel.write(cutMessage(out.messages, 103, 20));
    channel.write(" k =");
    // k is the reciprocal of the total resistance RT written next to it: RT = 2 gives 0.500. Label
    // 20, " k =" 4, value 6 and unit 6 again end at column 36, so RT falls under RE.
    channel.writeNumber(1.0 / construction.RT, 6, 3);
    channel.write(" W/m2K");
    writeColumn(channel, construction.RT, layer_columns::RE);
    channel.write(blanks(9));
    writeColumn(channel, construction.ZT / kVapourFactor, layer_columns::MD);
    channel.lineEnd();

    channel.writeRule();
    endInputReport(out, dest, false);
}

void writeBoundaryList(ReportContext& out, const BoundaryConditions& boundary) {
    ReportChannel& channel = out.channel;
    MessageTable& messages = out.messages;
    channel.write(cutMessage(messages, 104, 20));
    channel.writeName(boundary.fileName);
    channel.lineEnd();
    channel.writeLine(cutMessage(messages, 105, 20) + boundary.comment);
    channel.writeLine(cutMessage(messages, 106, 20) + rightAligned(boundary.NC, 4));
    channel.writeLine(cutMessage(messages, 107, 20) + rightAligned(boundary.NS, 4));
    channel.writeLine(blanks(20) + messages[108] + rightTrimMessage(messages, 109));
    channel.write(blanks(20) + messages[110] + rightTrimMessage(messages, 111));
    // Each row begins by ending the line before it, so the last row, or the head when there are no
    // periods, stays open and the caller has to end it.
    for (int p = 1; p <= boundary.P && p <= kMaxPeriods; ++p) {
        const Period& period = boundary.periods[p];
        channel.lineEnd();
        channel.write("CL");
        channel.write(rightAligned(p, 3));
        channel.write(rightAligned(period.name, 15));
        channel.writeNumber(period.D, 8, 2);
        channel.writeNumber(period.t1, 8, 1);
        channel.writeNumber(period.phi1, 8, 1);
        channel.writeNumber(period.p1, 8, 0);
        channel.writeNumber(period.t2, 8, 1);
        channel.writeNumber(period.phi2, 8, 1);
        channel.writeNumber(period.p2, 8, 0);
    }
}

void writeBoundaryReport(ReportContext& out, const BoundaryConditions& boundary, int dest) {
    ReportChannel& channel = out.channel;
    if (dest == kPrinterDevice) channel.openPrinter();
    channel.writeRule();
    channel.lineEnd();
    writeBoundaryList(out, boundary);
    // Ends the row that writeBoundaryList left open; without it the closing rule would run on from
    // the last period.
    channel.lineEnd();
    channel.writeRule();
    endInputReport(out, dest, true);
}

// Does not go through endInputReport: on the screen it returns without waiting for a key, and on
// the printer it sends no form feed before the channel goes back to the screen.
void printReportHeading(ReportContext& out, const ReportHeading& heading, int dest) {
    ReportChannel& channel = out.channel;
    if (dest == kPrinterDevice) {
        channel.openPrinter();
        channel.lineEnd();
    }
    channel.writeRule();
    channel.lineEnd();
    // The heading lines are counted from 1; element 0 is not printed.
    for (int line = 1; line <= 8; ++line) channel.writeLine(heading.lines[line]);
    channel.writeRule();
    if (dest == kPrinterDevice) channel.selectReportOutput(kScreenDevice);
}

} // namespace vaprix
