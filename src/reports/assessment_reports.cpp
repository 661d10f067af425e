/*
 * Writes assessment results as lines of fixed-width columns on the one report channel.
 * writeAssessmentReports selects the printer when asked, runs a writer for each chosen standard
 * between an opening rule and endReport, and hands the channel back to the screen. The writers and
 * the shared line helpers here send text to out.channel without knowing the device, so the
 * selection must be made before they run. Free text of open length goes through writeWrapped,
 * while table rows rely on each cell being cut or padded to its own width.
 */
#include "reports/assessment_reports.h"

#include "model/number_text.h"
#include "reports/assessment_lines.h"
#include "reports/input_reports.h"
#include "reports/result_tables.h"
#include "ui/text_helpers.h"

#include <cmath>
#include <cstdio>

namespace vaprix {

namespace {

// A single byte, where UTF-8 would take two, so the size of a text still equals the columns it
// fills.
constexpr char kDegree = '\xF8';   // code page 437

// Works on a copy because trimBoth changes its argument in place; the names in the project keep
// their blanks.
std::string trimmed(std::string text) {
    trimBoth(text);
    return text;
}

// "Rock wool 035 / Clinker 2000", "inside surface", "in Rock wool 035"
std::string pointText(const Project& project, const GlaserProfile& profile, std::size_t i) {
    const Construction& c = project.construction;
    // A layer number outside 1 to kMaxLayers gives an empty name instead of reading past the
    // names.
    auto name = [&](int layer) { return layer >= 1 && layer <= kMaxLayers ? trimmed(c.layerNames[layer]) : std::string(); };
    const GlaserPoint& point = profile.points[i];
    if (i == 0) return "inside surface";
    if (i + 1 == profile.points.size()) return "outside surface";
    // Interface number 0 marks a point within a layer, which has one name. A point between layers
    // takes the inner name from the point before it and the outer name from its own layer.
    if (point.interfaceNumber == 0) return "in " + name(point.layer);
    return name(profile.points[i - 1].layer) + " / " + name(point.layer);
}

// Closes a report on the device it was written to; dest must therefore match the channel's current
// selection.
void endReport(ReportContext& out, int dest) {
    ReportChannel& channel = out.channel;
    channel.writeRule();
    if (dest == kScreenDevice) {
        channel.waitForKey();
        return;
    }
    if (out.settings.FF == 1) {
        channel.write(std::string_view(&kFormFeed, 1));
        channel.lineEnd();
    }
}

} // namespace

std::string fixedText(double x, int width, int decimals) { return formatFixed(x, width, decimals); }

std::string kgText(double x, int width) {
    // 3 decimals, and two significant digits of a smaller amount
    int decimals = 3;
    // For 0.00456 the logarithm is about -2.34, its floor -3, and 1 + 3 gives 4 decimals: 0.0046.
    // Zero and non-finite values are kept out because their logarithm has no usable whole part; 10
    // decimals is the most, so an amount of 1E-12 shows as zero.
    if (x != 0 && std::isfinite(x) && std::fabs(x) < 0.01)
        decimals = std::min(10, 1 - static_cast<int>(std::floor(std::log10(std::fabs(x)))));
    return formatFixed(x, width, decimals);
}

std::string celsiusText(double x, int width) { return formatFixed(x, width, 2); }
std::string pascalText(double x, int width) { return formatFixed(x, width, 0); }
std::string daysText(double x, int width) { return formatFixed(x, width, 1); }

// Each pass moves one line's worth from rest to the channel. An empty text writes no line at all.
void writeWrapped(ReportChannel& channel, const std::string& text, int indent) {
    std::string rest = text;
    bool first = true;
    while (!rest.empty()) {
        // The first line has all 79 columns; later ones lose the indent, so an indent of 14 leaves
        // 65.
        const std::size_t room = static_cast<std::size_t>(kReportWidth - (first ? 0 : indent));
        std::string line = rest;
        if (line.size() > room) {
            // The search may land on the position just after the last column, so a word that
            // exactly fills the line stays on it.
            std::size_t cut = rest.rfind(' ', room);
            // Without a usable blank the text is cut in mid-word. A cut of 0 would take nothing
            // from rest and the loop would not end.
            if (cut == std::string::npos || cut == 0) cut = room;
            line = rest.substr(0, cut);
            rest = rest.substr(cut);
            while (!rest.empty() && rest.front() == ' ') rest.erase(0, 1);
        } else {
            rest.clear();
        }
        channel.writeLine((first ? "" : blanks(indent)) + line);
        first = false;
    }
}

void writeAssessmentHead(ReportContext& out, const Project& project, const StandardEdition& standard,
                         const std::string& method, const IndoorSide* indoor) {
    ReportChannel& channel = out.channel;
    const Construction& c = project.construction;
    writeWrapped(channel, standard.title() + "  " + method);
    channel.write("Construction  ");
    channel.writeName(c.fileName);
    // a long name and description do not share the line: the printer would run past 80 columns
    const std::size_t labelWidth = 14;
    // Label and gap take 16 columns, so name and comment share the line up to 63 characters
    // together.
    if (labelWidth + c.fileName.size() + 2 + c.comment.size() <= static_cast<std::size_t>(kReportWidth)) {
        channel.writeLine("  " + c.comment);
    } else {
        channel.lineEnd();
        channel.writeLine(blanks(static_cast<int>(labelWidth)) + c.comment);
    }
    const ElementKindRow& kind = elementKindRow(c.kind);
    channel.writeLine("Element       " + std::string(kind.description) +
                      (c.kind == ElementKind::Wall ? " (EK " + std::string(kind.word) + ", also without EK)"
                                                   : " (EK " + std::string(kind.word) + ")"));
    // A null pointer leaves the indoor line out, for a method that has no such side to report.
    if (indoor == nullptr) return;
    std::string side = "Indoor side   ";
    if (indoor->side == 0) side += "not known";
    else if (indoor->fromFile) side += std::to_string(indoor->side) + " (IN " + std::to_string(indoor->side) + ")";
    else {
        // Only a side that was neither given nor unknown is explained by its period, so
        // coldestPeriod is used as an index in this case alone.
        const Period& p = project.boundary.periods[indoor->coldestPeriod];
        side += std::to_string(indoor->side) + ", as taken: the warmer side of the coldest period, " +
                std::to_string(indoor->coldestPeriod) + " (" + trimmed(p.name) + ")";
    }
    // The indent of 14 is the width of the label, so continued text stays under the value.
    writeWrapped(channel, side, 14);
}

void writeDiffusionOnly(ReportContext& out, double delta0, double Rsi, double Rse) {
    char permeability[32];
    std::snprintf(permeability, sizeof permeability, "%.1E", delta0);
    out.channel.writeLine(std::string("Diffusion only: delta0 ") + permeability + " kg/(m s Pa); Rsi " +
                          fixedText(Rsi, 0, 2) + ", Rse " + fixedText(Rse, 0, 2) + " m2K/W");
}

void writeLeftOut(ReportContext& out, const Project& project, int firstLayerLeftOut) {
    // 0 means that no layer was left out; any other value is used directly as an index into the
    // layer names.
    if (firstLayerLeftOut == 0) return;
    const Construction& c = project.construction;
    writeWrapped(out.channel, "Left out      layer " + std::to_string(firstLayerLeftOut) + " (" +
                                  trimmed(c.layerNames[firstLayerLeftOut]) +
                                  "), a ventilated air layer (VL), and all beyond it; Rse stays",
                 14);
}

void writeInterfaceTable(ReportContext& out, const Project& project, const GlaserProfile& profile,
                         const std::string& title) {
    ReportChannel& channel = out.channel;
    channel.writeLine(title);
    channel.writeLine(std::string("       from the inside") + blanks(20) + rightAligned("sd m", 9) +
                      rightAligned(std::string("t ") + kDegree + "C", 8) + rightAligned("psat Pa", 8) +
                      rightAligned("p Pa", 8));
    // The profile chooses which points are listed; i is an index into points, which pointText
    // needs to reach the neighbour before it.
    for (int i : profile.reportedPoints()) {
        const GlaserPoint& point = profile.points[i];
        std::string label = point.interfaceNumber != 0 ? "IF" + rightAligned(point.interfaceNumber, 3)
                                                       : "LA" + rightAligned(point.layer, 3);
        std::string text = pointText(project, profile, static_cast<std::size_t>(i));
        // The fixed 36 columns keep the figures aligned. Label, gap, text and figures come to 5 +
        // 2 + 36 + 9 + 3 x 8 = 76 columns, and the mark for a wet point makes 78.
        if (text.size() > 36) text.resize(36);
        std::string line = label + "  " + text + blanks(36 - static_cast<int>(text.size()));
        line += fixedText(point.sd, 9, 3);
        if (point.saturationKnown) {
            line += celsiusText(point.theta, 8) + pascalText(point.psat, 8);
        } else {
            // Stands for the two 8-column cells of theta and psat, so that p stays under its
            // heading.
            line += blanks(16);
        }
        line += pascalText(point.p, 8);
        if (point.wet) line += " *";
        channel.writeLine(line);
    }
    channel.writeLine("       * the line touches saturation: a plane, or in a zone");
}

void writeCriteria(ReportContext& out, const StandardEdition& standard, const std::vector<Criterion>& criteria) {
    ReportChannel& channel = out.channel;
    const std::string head = "Criteria of " + standard.title();
    // The 53 columns before the figures match a row below: 5 for a one-digit number and its
    // blanks, 31 for the rule, 17 for the place.
    channel.writeLine(head + blanks(53 - static_cast<int>(head.size())) + "   value   limit");
    for (const Criterion& k : criteria) {
        std::string line = "  " + std::to_string(k.number) + "  ";
        // A criterion that does not apply has no figures to align, so its rule is written uncut.
        if (!k.applies) {
            channel.writeLine(line + k.rule + ": does not apply");
            continue;
        }
        // Cutting to 30 in a cell of 31 leaves at least one blank before the place; the place is
        // cut to 16 of 17 likewise.
        std::string rule = k.rule.substr(0, 30);
        line += rule + blanks(31 - static_cast<int>(rule.size()));
        std::string where = k.where.substr(0, 16);
        line += where + blanks(17 - static_cast<int>(where.size()));
        // The unit decides the decimals of value and limit alike. A unit not named here gets 3
        // decimals, so a new one needs a branch if it wants another form.
        if (k.unit == "kg/m2") line += kgText(k.value, 8) + kgText(k.limit, 8);
        else if (k.unit == "C") line += celsiusText(k.value, 8) + celsiusText(k.limit, 8);
        else if (k.unit == "m2K/W" || k.unit == "%") line += fixedText(k.value, 8, 2) + fixedText(k.limit, 8, 2);
        else line += fixedText(k.value, 8, 3) + fixedText(k.limit, 8, 3);
        line += k.met ? "  met" : "  not met";
        channel.writeLine(line);
    }
}

void writeVerdict(ReportContext& out, const StandardEdition& standard, const std::string& part, Verdict verdict,
                  const std::string& reason) {
    std::string line = "Verdict " + standard.title() + (part.empty() ? "" : " " + part) + ": " +
                       std::string(verdictWord(verdict));
    if (!reason.empty()) line += " (" + reason + ")";
    writeWrapped(out.channel, line, 8);
}

// The list is never empty: with neither device chosen the first test still adds the screen, with
// the printer alone it fails and only the printer is added.
std::vector<int> assessmentDestinations(const Settings& settings) {
    const ReportSelection& r = settings.reports;
    std::vector<int> destinations;
    if (r.screen[kSummaryReport] || !r.printer[kSummaryReport]) destinations.push_back(kScreenDevice);
    if (r.printer[kSummaryReport]) destinations.push_back(kPrinterDevice);
    return destinations;
}

void writeAssessmentReports(ReportContext& out, const Project& project, const AssessmentResults& results, int dest,
                            bool withHeading) {
    ReportChannel& channel = out.channel;
    if (withHeading) printReportHeading(out, project.heading, dest);
    // Comes after the heading, which is given dest itself, and before the first report, whose
    // lines go to whichever device is selected.
    if (dest == kPrinterDevice) channel.openPrinter();
    auto report = [&](auto write) {
        channel.writeRule();
        channel.lineEnd();
        write();
        endReport(out, dest);
    };
    if (results.chosen.din4108_3) report([&] { writeBlockReport(out, project, results.din4108_3); });
    if (results.chosen.iso13788) {
        // This standard gives two reports, each with its own key wait or page end.
        report([&] { writeSurfaceReport(out, project, results.iso13788); });
        report([&] { writeInterstitialReport(out, project, results.iso13788); });
    }
    if (results.chosen.din4108_2) report([&] { writeMinimumReport(out, project, results.din4108_2); });
    // A printout given up with Esc leaves by an exception and skips this line; the channel has
    // then gone back to the screen by itself.
    if (dest == kPrinterDevice) channel.selectReportOutput(kScreenDevice);
}

} // namespace vaprix
