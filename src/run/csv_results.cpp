/*
 * Turns the calls of a run's first pass into rows of the CSV tables. The constructor opens the
 * tables, startRecording fills the run's inputs, recordProfile and recordStep add rows as the run
 * goes on, and finishRecording puts the files in place. A pass stopped by Esc returns before that
 * last call. The days of finished periods are summed across calls and never reset, so an object
 * serves one run and needs its steps in order.
 */
#include "run/csv_results.h"

#include "engine/working_state.h"
#include "model/number_text.h"
#include "model/saturation.h"
#include "platform/cp437.h"
#include "run/assessment_csv.h"
#include "ui/text_helpers.h"

namespace vaprix {

namespace {

// A text the program holds in code page 437, as a field.
std::string textField(std::string_view cp437) { return csvField(cp437ToUtf8(cp437)); }

// A layer's or surface's name without the blanks of its 15 columns.
std::string nameField(std::string name) {
    trimBoth(name);
    return textField(name);
}

// The layer on one side of an interface: sub-layer j's construction layer,
// or the surface beyond the outermost sub-layers.
std::string sideFields(const Construction& construction, const RunState& state, int j) {
    // recordProfile asks for sub-layers i - 1 and i around interface i, so interface 1 asks for 0
    // and gets layer 0 with the left surface's name.
    if (j < 1) return "0," + nameField(construction.left.name);
    if (j > state.subLayerCount) return std::to_string(construction.N + 1) + ',' + nameField(construction.right.name);
    const int layer = state.subLayers[j].layer;
    // The layer number is written even when it lies outside the name table; only the name is then
    // left empty, so the index stays in range.
    return std::to_string(layer) + ',' +
           nameField(layer >= 1 && layer <= kMaxLayers ? construction.layerNames[layer] : std::string());
}

} // namespace

// Text without any of these four characters comes back unchanged, so an empty text gives an empty
// field. Otherwise a,"b" becomes "a,""b""".
std::string csvField(std::string_view text) {
    if (text.find_first_of(",\"\r\n") == std::string_view::npos) return std::string(text);
    std::string quoted = "\"";
    for (char c : text) {
        if (c == '"') quoted += '"';
        quoted += c;
    }
    quoted += '"';
    return quoted;
}

std::string csvNumber(double x) { return shortestText(x); }

// folder_ has to be declared before the table references, because members are initialised in that
// order and folder_.add supplies them. The assessment rows are added here and the pointer is not
// kept, so they need only last through this call; an empty list still gives a file with its head.
CsvResults::CsvResults(const std::string& directory, const Settings& settings,
                       const std::vector<std::string>* assessmentRows)
    : settings_(settings),
      folder_(directory),
      summary_(folder_.add(kSummaryCsvName, kSummaryCsvHead)),
      profiles_(folder_.add(kProfilesCsvName, kProfilesCsvHead)),
      inputs_(folder_.add(kRunCsvName, kRunCsvHead)) {
    if (assessmentRows == nullptr) return;
    CsvTable& assessment = folder_.add(kAssessmentCsvName, kAssessmentCsvHead);
    for (const std::string& row : *assessmentRows) assessment.add(row);
}

// What the run was made of, a name and a value a row: enough to make it again.
void CsvResults::startRecording(const RunView& run) {
    const Construction& c = run.project.construction;
    const BoundaryConditions& b = run.project.boundary;
    // The value is written as it comes, so free text must already have gone through csvField or
    // textField.
    auto row = [this](const char* name, const std::string& value) { inputs_.add(std::string(name) + ',' + value); };
    auto name = [](const std::string& directory, const std::string& file) { return csvField(directory + file); };
    row("construction_file", name(settings_.D4, c.fileName));
    row("construction_comment", textField(c.comment));
    row("layers", std::to_string(c.N));
    row("boundary_file", name(settings_.D2, b.fileName));
    row("boundary_comment", textField(b.comment));
    row("years", std::to_string(b.NC));
    row("periods", std::to_string(b.P));
    row("steps_per_period", std::to_string(b.NS));
    row("steps", std::to_string(run.stepCount));
    row("heading_file", name(settings_.D3, settings_.headingFile));
    for (int line = 3; line <= 8; ++line)
        row(("heading_" + std::to_string(line - 2)).c_str(), textField(run.project.heading.lines[line]));
    row("output_interval", std::to_string(settings_.OutputInterval));
    row("run_kind", settings_.RunKind == 1 ? "1 plain diffusion" : "0 as entered");
    // the run's constants: a vapour resistance is sd times this factor, which
    // is 1/delta0 of still air
    row("vapour_resistance_per_sd_m_s_Pa_kg", csvNumber(kVapourFactor));
    row("delta0_kg_m_s_Pa", csvNumber(1 / kVapourFactor));
    row("saturation_pressure_Pa", csvField(saturationLawText()));
    row("seconds_per_day", csvNumber(kSecondsPerDay));
    row("water_held_limit_kg_m2", csvNumber(kWaterHeldLimit));
}

// RunDriver calls this between stepProfile and stepBooking, so the rows show the step before its
// booking.
void CsvResults::recordProfile(const RunView& run, int y, int p, int s) {
    const RunState& state = run.state;
    const Construction& construction = run.project.construction;
    const std::string step = std::to_string(y) + ',' + std::to_string(p) + ',' + std::to_string(s) + ',';
    double position = 0;   // from the left surface [m]
    for (int i = 1; i <= state.interfaceCount; ++i) {
        const InterfaceState& face = state.interfaces[i];
        profiles_.add(step + std::to_string(i) + ',' + csvNumber(position) + ',' + csvNumber(face.theta) + ',' +
                      csvNumber(face.ps) + ',' + csvNumber(face.p) + ',' + csvNumber(face.netCond) + ',' +
                      sideFields(construction, state, i - 1) + ',' + sideFields(construction, state, i));
        // Added after the row is written, so an interface lies at the sum of the sub-layers to its
        // left: thicknesses 0.25 and 0.5 give 0, 0.25 and 0.75. The last interface has no
        // sub-layer after it to add.
        if (i <= state.subLayerCount) position += state.subLayers[i].d;
    }
}

void CsvResults::recordStep(const RunView& run, int y, int p, int s) {
    const RunState& state = run.state;
    const BoundaryConditions& boundary = run.project.boundary;
    // A period outside the table is skipped whole, before it can be used as an index or move the
    // day count.
    if (p < 1 || p > kMaxPeriods) return;
    const Period& period = boundary.periods[p];
    // With 60 days passed, a period of 30 days and 4 steps, step 1 ends on day 67.5 and step 4 on
    // day 90.
    const double elapsedDays = daysBeforePeriod_ + period.D * s / boundary.NS;
    // This has to follow the line above; done first, it would count the period twice in its last
    // step, giving 120 instead of 90.
    if (s == boundary.NS) daysBeforePeriod_ += period.D;
    const std::string name = cp437ToUtf8(period.name);
    summary_.add(std::to_string(y) + ',' + std::to_string(p) + ',' + csvField(name) + ',' + std::to_string(s) +
                 ',' + csvNumber(elapsedDays) + ',' + csvNumber(state.totalNetCond) + ',' +
                 csvNumber(state.totalW) + ',' + csvNumber(state.totalWi));
}

void CsvResults::finishRecording(const RunView&) { folder_.putInPlace(); }

} // namespace vaprix
