// The report of the minimum thermal protection.
#include "reports/assessment_lines.h"

namespace vaprix {

namespace {
constexpr char kDegree = '\xF8';   // code page 437
}

// Writes as much as the assessment worked out: the head and verdict alone, or also the climate,
// the resistance and the area mass, or the criteria on top of these.
void writeMinimumReport(ReportContext& out, const Project& project, const MinimumAssessment& a) {
    ReportChannel& channel = out.channel;
    writeAssessmentHead(out, project, a.standard, "minimum thermal protection: mould on the inside surface", nullptr);
    // R = 0 separates missing input that left no resistance from missing input that still allowed
    // one. In the second case the lines down to the area mass are written, and the later
    // InputMissing test stops before the criteria.
    if (a.verdict == Verdict::NotApplicable || (a.verdict == Verdict::InputMissing && a.R == 0)) {
        writeVerdict(out, a.standard, "", a.verdict, a.reason);
        return;
    }
    const MinimumMethodData& d = a.data;
    writeLeftOut(out, project, a.firstLayerLeftOut);
    writeWrapped(channel, "The standard's climate: inside " + celsiusText(d.climate.thetaInside, 0) + " " + kDegree + "C " +
                      fixedText(d.climate.phiInside, 0, 0) + " %, outside " + celsiusText(d.climate.thetaOutside, 0) +
                      " " + kDegree + "C; Rsi " + fixedText(d.Rsi, 0, 2) + ", Rse " + fixedText(d.Rse, 0, 2) +
                      " m2K/W; mould at " + fixedText(d.phiCritical, 0, 0) + " % at the surface");
    channel.writeLine("R of the layers " + fixedText(a.R, 0, 3) + " m2K/W, U " + fixedText(a.U, 0, 3) +
                      " W/m2K: theta_si " + celsiusText(a.thetaSi, 0) + " " + kDegree + "C, fRsi " +
                      fixedText(a.fRsi, 0, 3));
    std::string mass = "Area mass     ";
    // With some densities missing the sum is a lower bound, hence "at least" and the note on the
    // layers counted. An unknown mass drops the light remark and the limit as well.
    if (!a.areaMassKnown) mass += "not known (dry densities missing); the resistance decides";
    else mass += std::string(a.areaMassPartial ? "at least " : "") + fixedText(a.areaMass, 0, 0) + " kg/m2" +
                 (a.areaMassPartial ? " (the layers with a density)" : "") + (a.light ? ": a light element" : "") +
                 "; light below " + fixedText(d.lightMass, 0, 0) + " kg/m2";
    // 14 is the length of the label "Area mass     ".
    writeWrapped(channel, mass, 14);
    channel.lineEnd();
    if (a.verdict == Verdict::InputMissing) {
        writeVerdict(out, a.standard, "", a.verdict, a.reason);
        return;
    }
    writeCriteria(out, a.standard, a.criteria);
    writeVerdict(out, a.standard, "", a.verdict, a.reason);
}

} // namespace vaprix
