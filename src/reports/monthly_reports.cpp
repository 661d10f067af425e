// The reports of the monthly methods: the surface method month by month
// with its design month, the interstitial method month by month from its
// start month.
#include "reports/assessment_lines.h"

namespace vaprix {

namespace {

constexpr char kDegree = '\xF8';   // code page 437

// The file name needs a call of its own, because writeName treats it as the file system's bytes.
// The second line starts behind 14 blanks, the length of "Climate" with its padding.
void writeClimate(ReportContext& out, const Project& project, const IndoorSide& indoor) {
    ReportChannel& channel = out.channel;
    channel.write("Climate       the boundary conditions ");
    channel.writeName(project.boundary.fileName);
    channel.lineEnd();
    channel.writeLine(blanks(14) + std::to_string(project.boundary.P) + " periods as months, inside on side " +
                      std::to_string(indoor.side));
}

// Tells whether there are results to print; both reports stop after the head and the verdict when
// it is false. A verdict added to the enum would count as computed unless it is named here.
bool computed(Verdict v) { return v != Verdict::InputMissing && v != Verdict::NotApplicable; }

} // namespace

void writeSurfaceReport(ReportContext& out, const Project& project, const IsoAssessment& iso) {
    ReportChannel& channel = out.channel;
    const SurfaceAssessment& a = iso.surface;
    writeAssessmentHead(out, project, a.standard, "surface method: mould and surface condensation", &a.indoor);
    if (!computed(a.verdict)) {
        writeVerdict(out, a.standard, "surface", a.verdict, a.reason);
        return;
    }
    writeClimate(out, project, a.indoor);
    channel.writeLine("Rsi " + fixedText(iso.data.RsiSurface, 0, 2) + ", Rse " + fixedText(iso.data.RseSurface, 0, 2) +
                      " m2K/W: U " + fixedText(a.U, 0, 3) + " W/m2K, fRsi = 1 - U Rsi = " + fixedText(a.fRsi, 0, 3));
    channel.writeLine("fRsi,min = (tsi,min - t_e)/(t_i - t_e), where psat(tsi,min) = p_i / phi");
    channel.lineEnd();
    // The std::string is needed: a literal plus a char would move a pointer instead of joining
    // text.
    const std::string degrees = std::string(" ") + kDegree + "C";
    // The group heads are as wide as the columns they cover: 7 + 6 = 13 for each side, 12 + 9 = 21
    // for mould, 11 + 9 = 20 for condensation. With 11 for the month a row has 78 columns, inside
    // the 79 of the rule. A changed width has to be changed here, in the heading below and in the
    // rows.
    channel.writeLine(blanks(11) + rightAligned("outside", 13) + rightAligned("inside", 13) +
                      rightAligned("mould " + fixedText(iso.data.phiMould, 0, 0) + " %", 21) +
                      rightAligned("condensation " + fixedText(iso.data.phiCondensation, 0, 0) + " %", 20));
    channel.writeLine("month      " + rightAligned(degrees, 7) + rightAligned("Pa", 6) + rightAligned(degrees, 7) +
                      rightAligned("Pa", 6) + rightAligned("tsi,min" + degrees, 12) + rightAligned("fRsi,min", 9) +
                      rightAligned("tsi,min" + degrees, 11) + rightAligned("fRsi,min", 9));
    for (const SurfaceMonth& m : a.months) {
        // Cut to 11 so that the number of blanks in the next line cannot become negative.
        std::string name = m.name.substr(0, 11);
        std::string line = name + blanks(11 - static_cast<int>(name.size()));
        line += celsiusText(m.thetaOutside, 7) + pascalText(m.pOutside, 6) + celsiusText(m.thetaInside, 7) +
                pascalText(m.pInside, 6);
        // When it is not colder outside, t_i - t_e is not positive and the quotient for fRsi,min
        // says nothing, so a remark replaces the four values.
        if (m.defined) {
            line += celsiusText(m.thetaSiMin, 12) + fixedText(m.fRsiMin, 9, 3) + celsiusText(m.thetaSiMin100, 11) +
                    fixedText(m.fRsiMin100, 9, 3);
        } else {
            line += "    -  (not colder outside)";
        }
        channel.writeLine(line);
    }
    channel.lineEnd();
    // A negative index means that no month was found. The mould limit and the 100 % limit have
    // design months of their own, which may differ; both indexes count a.months from 0.
    if (a.designMonth >= 0) {
        const SurfaceMonth& design = a.months[a.designMonth];
        const SurfaceMonth& design100 = a.months[a.designMonth100];
        writeWrapped(channel, "Design month  " + design.name + ", the largest fRsi,min " + fixedText(design.fRsiMin, 0, 3) +
                                  ": fRsi " + fixedText(a.fRsi, 0, 3) +
                                  (a.verdict == Verdict::Meets ? " meets it" : " is below it"), 14);
        writeWrapped(channel, "Condensation  " + design100.name + ", the largest fRsi,min " +
                                  fixedText(design100.fRsiMin100, 0, 3) + " at 100 %: " +
                                  (a.condensationFree ? "no surface condensation" : "water condenses on the surface"),
                     14);
    }
    writeVerdict(out, a.standard, "surface", a.verdict, a.reason);
}

// Uses both halves of the assessment: the water amounts come from the interstitial part, the month
// whose interfaces are shown from the surface part's design month.
void writeInterstitialReport(ReportContext& out, const Project& project, const IsoAssessment& iso) {
    ReportChannel& channel = out.channel;
    const InterstitialAssessment& a = iso.interstitial;
    writeAssessmentHead(out, project, a.standard, "interstitial condensation: the monthly method", &a.indoor);
    if (!computed(a.verdict)) {
        writeVerdict(out, a.standard, "interstitial", a.verdict, a.reason);
        return;
    }
    writeClimate(out, project, a.indoor);
    writeLeftOut(out, project, a.firstLayerLeftOut);
    const HeatFlow flow = elementKindRow(a.kind).flow;
    writeDiffusionOnly(out, iso.data.delta0, a.Rsi, a.Rse);
    writeWrapped(channel, std::string("Rsi for heat flowing ") +
                              (flow == HeatFlow::Upwards     ? "upwards"
                               : flow == HeatFlow::Downwards ? "downwards"
                                                             : "horizontally") +
                              "; water held at an interface keeps it at saturation in the months after");
    // 0 stands for no start month. The name is taken from the first entry, since the months are
    // listed from the start month on; a start month therefore requires at least one entry.
    if (a.startMonth != 0) {
        const std::string start = a.months.front().name;
        channel.writeLine("Start month   " + start +
                          (a.condensesEveryMonth ? ": condensation in every month, the year from the first period"
                                                 : ": the first month of condensation after one without"));
    }
    // the interfaces in the design month of the surface method; without one (no month
    // colder outside), in the first month of the year reckoned
    int shown = -1;
    // designMonth is an index from 0 into the surface method's months, while period counts from 1,
    // and this list may begin at another month, so the index cannot be used directly. With twelve
    // months starting at period 10, design month 0 is period 1 and is found at index 3.
    for (std::size_t i = 0; i < a.months.size(); ++i)
        if (iso.surface.designMonth >= 0 && a.months[i].period == iso.surface.designMonth + 1) shown = static_cast<int>(i);
    if (!a.months.empty()) {
        // Noted before shown falls back to 0, so that the caption can still tell the design month
        // from the first month.
        const bool design = shown >= 0;
        if (!design) shown = 0;
        channel.lineEnd();
        writeInterfaceTable(out, project, a.months[shown].profile,
                            a.months[shown].name + (design ? ", the design month" : ", the first month") + ": interfaces");
    }
    channel.lineEnd();
    channel.writeLine("month        where           gc kg/m2  Ma kg/m2");
    for (const InterstitialMonth& m : a.months) {
        std::string name = m.name.substr(0, 12);
        // At most 12 characters padded to 13 keep a blank before the place. The row is 13 + 15 + 9
        // + 10 = 47 columns, the same as the heading.
        name += blanks(13 - static_cast<int>(name.size()));
        // A month without condensation still gets a row, with a dash 15 columns wide and zero
        // amounts; the loop below then has nothing to do.
        if (m.places.empty()) channel.writeLine(name + "-" + blanks(14) + kgText(0, 9) + kgText(0, 10));
        for (const MonthPlace& place : m.places) {
            std::string where = place.where + blanks(15 - static_cast<int>(place.where.size()));
            channel.writeLine(name + where + kgText(place.gc, 9) + kgText(place.Ma, 10) +
                              (m.surfaceCondensation ? "  surface condensation" : ""));
            // Further places of the same month are written under a blank name, so the month is
            // named once.
            name = blanks(13);
        }
    }
    channel.lineEnd();
    // These two verdicts have amounts to report, and the others go straight to the verdict line.
    // largestMonth and dryMonth are indexes into a.months, not period numbers, and dryMonth is
    // read only when the water evaporates again.
    switch (a.verdict) {
    case Verdict::CondensationEvaporates:
        writeWrapped(channel, "Largest       " + kgText(a.largestMa, 0) + " kg/m2 at " + a.largestWhere + " in " +
                                  a.months[a.largestMonth].name + "; dry again at the end of " +
                                  a.months[a.dryMonth].name, 14);
        break;
    case Verdict::Accumulates:
        writeWrapped(channel, "Largest       " + kgText(a.largestMa, 0) + " kg/m2 at " + a.largestWhere + " in " +
                                  a.months[a.largestMonth].name + "; left after twelve months " +
                                  kgText(a.leftAfterYear, 0) + " kg/m2", 14);
        break;
    default: break;
    }
    writeVerdict(out, a.standard, "interstitial", a.verdict, a.reason);
}

} // namespace vaprix
