// The report of the block method.
#include "reports/assessment_lines.h"

namespace vaprix {

namespace {

constexpr char kDegree = '\xF8';   // code page 437

// "condensation   90.0   20.00 C  50 %  1168 Pa   -5.00 C  80 %   321 Pa"
std::string climateLine(const char* name, const FixedClimate& c, bool temperatures) {
    // The longest name, "condensation", has 12 letters, so 13 columns leave one blank after it.
    // The hours become days: 2160 / 24 gives 90.0.
    std::string line = std::string(name) + blanks(13 - static_cast<int>(std::string(name).size()));
    line += daysText(c.hours / 24, 6) + "  ";
    auto side = [&](double theta, double phi, double p) {
        // The temperature and humidity cells take 6 + 1 + 2 + 4 + 2 = 15 columns. Without them 15
        // blanks hold their place, so the pressures of both climate lines stand under each other.
        std::string text = temperatures ? celsiusText(theta, 6) + " " + kDegree + "C" + fixedText(phi, 4, 0) + " %"
                                        : blanks(15);
        return text + pascalText(p, 6) + " Pa";
    };
    return line + side(c.thetaInside, c.phiInside, c.pInside) + "    " + side(c.thetaOutside, c.phiOutside, c.pOutside);
}

// Explains the two formulas once, then writes a line for each plane. With more than one plane a
// total follows, padded so that its Mc begins after 2 + 17 + 2 + 9 + 4 = 34 columns, just as in
// the lines above it.
void writePlanes(ReportContext& out, const BlockAssessment& a) {
    ReportChannel& channel = out.channel;
    writeWrapped(channel, "Planes, kg/m2: Mc = delta0 ((pi - pc)/sd,i - (pc - pe)/sd,e) t_c in the condensation "
                          "period; Mev = delta0 ((pc - pi)/sd,i + (pc - pe)/sd,e) t_ev with pc " +
                              pascalText(a.psatPlane, 0) +
                              " Pa in the evaporation period, a plane that is dry stopping, a zone's water at "
                              "its middle");
    // the place, at least one blank after it; a zone's word gives way where the place is long
    constexpr int kWhereWidth = 17;
    for (const BlockPlane& plane : a.planes) {
        std::string where = plane.place.where;
        // The word takes 5 columns and one blank must remain of the 17: a place of 11 characters
        // still gets it, one of 12 does not.
        if (plane.place.zone() && where.size() + 5 < static_cast<std::size_t>(kWhereWidth)) where += " zone";
        where += blanks(kWhereWidth - static_cast<int>(where.size()));
        std::string line = "  " + where + "sd" + fixedText(plane.place.sd, 9, 3) + " m  Mc" + kgText(plane.Mc, 8) +
                           "  Mev" + kgText(plane.Mev, 8) + "  ";
        // A plane that dries shows the days it took; otherwise the water still left is shown in
        // their place.
        if (plane.dries) line += "dry after" + daysText(plane.daysDry, 5) + " d";
        else line += "not dry, " + kgText(plane.left, 0) + " left";
        channel.writeLine(line);
    }
    // the sums under the planes' figures
    if (a.planes.size() > 1)
        channel.writeLine("  total" + blanks(kWhereWidth - 5 + 2 + 9 + 4) + "Mc" + kgText(a.McTotal, 8) + "  Mev" +
                          kgText(a.MevTotal, 8));
}

} // namespace

// The verdict decides how far the report goes, and each way out writes it last. A case that could
// not be computed gets only the head, one without planes to judge stops after the interface table,
// and the others go on to planes and criteria.
void writeBlockReport(ReportContext& out, const Project& project, const BlockAssessment& a) {
    ReportChannel& channel = out.channel;
    // A profile without points means that no calculation was made. This separates a method ruled
    // out beforehand from one ruled out after its profile was found, which still shows its table.
    const bool computed = !a.condensation.points.empty();
    writeAssessmentHead(out, project, a.standard, "block method: condensation and evaporation periods", &a.indoor);
    if (a.verdict == Verdict::InputMissing || (a.verdict == Verdict::NotApplicable && !computed)) {
        writeVerdict(out, a.standard, "", a.verdict, a.reason);
        return;
    }
    writeLeftOut(out, project, a.firstLayerLeftOut);
    writeDiffusionOnly(out, a.data.delta0, a.Rsi, a.Rse);
    channel.writeLine("The standard's climate (the boundary conditions are not used):");
    channel.writeLine(std::string("  period        days   inside") + blanks(23) + "outside");
    channel.writeLine("  " + climateLine("condensation", a.data.condensation, true));
    // Written without temperatures and humidities; the pressure at the plane follows on a line of
    // its own, since the evaporation formula takes it as pc.
    channel.writeLine("  " + climateLine("evaporation", a.data.evaporation, false));
    channel.writeLine("  at a plane in the evaporation period " + pascalText(a.psatPlane, 0) + " Pa (" +
                      std::string(elementKindRow(a.kind).description) + ")");
    channel.lineEnd();
    writeInterfaceTable(out, project, a.condensation, "Condensation period, " + daysText(a.condensation.days, 0) +
                                                          " d: interfaces");
    channel.lineEnd();
    // With these verdicts there is no water balance to show, so planes and criteria are left out.
    if (a.verdict == Verdict::NoCondensation || a.verdict == Verdict::NotCovered ||
        a.verdict == Verdict::NotApplicable) {
        writeVerdict(out, a.standard, "", a.verdict, a.reason);
        return;
    }
    writePlanes(out, a);
    channel.lineEnd();
    writeCriteria(out, a.standard, a.criteria);
    writeWrapped(channel, a.standard.title() + " also lists constructions that need no calculation; VAPRIX does not "
                                               "recognise them.");
    writeVerdict(out, a.standard, "", a.verdict, a.reason);
}

} // namespace vaprix
