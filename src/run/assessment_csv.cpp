/*
 * Flattens the results of the chosen assessments into comma-separated rows. assessmentCsvRows owns
 * one vector and hands it by reference to a row function for each part. Each of these builds a
 * Part, whose constructor appends the edition row, then adds the figures and closes with the
 * verdict, so the order of calls is the order of the rows. The rows carry no line end, since
 * CsvTable::add appends it.
 */
#include "run/assessment_csv.h"

#include "run/csv_results.h"

namespace vaprix {

namespace {

// The rows of one part of one standard.
class Part {
public:
    // The part name goes into the prefix unquoted, as item does in every row, so neither may hold
    // a comma, quote or line end. Making a Part already adds a row, so it has to come before the
    // part's other output.
    Part(std::vector<std::string>& rows, const StandardEdition& standard, std::string part)
        : rows_(rows), prefix_(csvField(standard.name) + "," + part + ",") {
        text("edition", "", standard.edition);
    }
    void number(const std::string& item, const std::string& where, double value, const std::string& unit) {
        rows_.push_back(prefix_ + item + "," + csvField(where) + "," + csvNumber(value) + "," + csvField(unit));
    }
    // The closing comma leaves the unit empty but keeps the six columns of the head.
    void text(const std::string& item, const std::string& where, const std::string& value) {
        rows_.push_back(prefix_ + item + "," + csvField(where) + "," + csvField(value) + ",");
    }
    void verdict(Verdict v, const std::string& reason) {
        if (!reason.empty()) text("reason", "", reason);
        text("verdict", "", std::string(verdictWord(v)));
    }
    // Criteria that do not apply leave no rows, and the others keep their own number: an applying
    // criterion 2 gives criterion_2_value, criterion_2_limit and criterion_2.
    void criteria(const std::vector<Criterion>& criteria) {
        for (const Criterion& k : criteria) {
            if (!k.applies) continue;
            const std::string item = "criterion_" + std::to_string(k.number);
            number(item + "_value", k.where, k.value, k.unit);
            number(item + "_limit", k.where, k.limit, k.unit);
            text(item, k.where, k.met ? "met" : "not met");
        }
    }
    void indoorSide(const IndoorSide& indoor) {
        // Side 0 writes no row; otherwise the where column tells the source of the side instead of
        // a place.
        if (indoor.side != 0) number("indoor_side", indoor.fromFile ? "IN" : "as taken", indoor.side, "");
    }

private:
    std::vector<std::string>& rows_;
    std::string prefix_;
};

void blockRows(std::vector<std::string>& rows, const BlockAssessment& a) {
    Part part(rows, a.standard, "condensation");
    part.indoorSide(a.indoor);
    // The total drying time is written only if every plane dries, and is then the slowest one's:
    // 40 and 65 days give 65. One plane with a remainder, or no planes at all, leaves it out.
    bool allDry = !a.planes.empty();
    double lastDry = 0;
    for (const BlockPlane& plane : a.planes) {
        const std::string& where = plane.place.where;
        part.number("sd", where, plane.place.sd, "m");
        part.number("theta", where, plane.theta, "C");
        part.number("Mc", where, plane.Mc, "kg/m2");
        part.number("Mev", where, plane.Mev, "kg/m2");
        if (plane.dries) {
            part.number("days_dry", where, plane.daysDry, "d");
            lastDry = std::max(lastDry, plane.daysDry);
        } else {
            part.number("left", where, plane.left, "kg/m2");
            allDry = false;
        }
    }
    if (!a.planes.empty()) {
        part.number("Mc", "total", a.McTotal, "kg/m2");
        part.number("Mev", "total", a.MevTotal, "kg/m2");
        if (allDry) part.number("days_dry", "total", lastDry, "d");
    }
    part.criteria(a.criteria);
    part.verdict(a.verdict, a.reason);
}

void surfaceRows(std::vector<std::string>& rows, const SurfaceAssessment& a) {
    Part part(rows, a.standard, "surface");
    part.indoorSide(a.indoor);
    for (const SurfaceMonth& m : a.months) {
        if (!m.defined) continue;
        part.number("theta_si_min", m.name, m.thetaSiMin, "C");
        part.number("fRsi_min", m.name, m.fRsiMin, "");
        part.number("theta_si_min_100", m.name, m.thetaSiMin100, "C");
        part.number("fRsi_min_100", m.name, m.fRsiMin100, "");
    }
    // The design months are zero-based indexes into months; a negative one means there is none.
    if (a.designMonth >= 0) part.text("design_month", "", a.months[a.designMonth].name);
    if (a.designMonth100 >= 0) part.text("design_month_100", "", a.months[a.designMonth100].name);
    // This tests for months, not for defined ones, so U and fRsi appear even when every month was
    // skipped above.
    if (!a.months.empty()) {
        part.number("U", "", a.U, "W/m2K");
        part.number("fRsi", "", a.fRsi, "");
    }
    part.verdict(a.verdict, a.reason);
}

void interstitialRows(std::vector<std::string>& rows, const InterstitialAssessment& a) {
    Part part(rows, a.standard, "interstitial");
    part.indoorSide(a.indoor);
    // startMonth is only tested here; the name comes from the first entry, so months must not be
    // empty when it is not 0.
    if (a.startMonth != 0) part.text("start_month", "", a.months.front().name);
    for (const InterstitialMonth& m : a.months) {
        for (const MonthPlace& place : m.places) {
            part.number("gc", m.name + " " + place.where, place.gc, "kg/m2");
            part.number("Ma", m.name + " " + place.where, place.Ma, "kg/m2");
        }
        // The month's totals follow its places and differ from them by a where without the
        // interface.
        part.number("gc", m.name, m.gcTotal, "kg/m2");
        part.number("Ma", m.name, m.MaTotal, "kg/m2");
    }
    if (a.largestMonth >= 0)
        part.number("largest_Ma", a.months[a.largestMonth].name + " " + a.largestWhere, a.largestMa, "kg/m2");
    if (a.dryMonth >= 0) part.text("dry_month", "", a.months[a.dryMonth].name);
    if (a.verdict == Verdict::Accumulates) part.number("Ma", "total", a.leftAfterYear, "kg/m2");
    part.verdict(a.verdict, a.reason);
}

void minimumRows(std::vector<std::string>& rows, const MinimumAssessment& a) {
    Part part(rows, a.standard, "minimum");
    // Without a positive R the figures are left out, but criteria and verdict still follow, so the
    // part keeps its closing row.
    if (a.R > 0) {
        part.number("R", "", a.R, "m2K/W");
        part.number("U", "", a.U, "W/m2K");
        part.number("theta_si", "", a.thetaSi, "C");
        part.number("fRsi", "", a.fRsi, "");
        part.number("theta_si_min", "", a.data.thetaSiMin, "C");
        part.number("fRsi_min", "", a.data.fRsiMin, "");
        if (a.areaMassKnown) part.number("area_mass", "", a.areaMass, "kg/m2");
        if (a.Rmin > 0) part.number("R_min", "", a.Rmin, "m2K/W");
    }
    part.criteria(a.criteria);
    part.verdict(a.verdict, a.reason);
}

} // namespace

std::vector<std::string> assessmentCsvRows(const AssessmentResults& results) {
    std::vector<std::string> rows;
    if (results.chosen.din4108_3) blockRows(rows, results.din4108_3);
    if (results.chosen.iso13788) {
        surfaceRows(rows, results.iso13788.surface);
        interstitialRows(rows, results.iso13788.interstitial);
    }
    if (results.chosen.din4108_2) minimumRows(rows, results.din4108_2);
    return rows;
}

} // namespace vaprix
