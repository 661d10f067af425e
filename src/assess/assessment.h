#pragma once
// The assessments of a construction against the standards, computed apart
// from the run: they read the project (construction, boundary conditions)
// and the standards data, never a run's state, and change nothing.
//
//     StandardsData standards = loadStandardsData();
//     AssessmentResults r = assessProject(project, standards, {true, true, true});
//     writeAssessmentReports(reportContext, project, r, kScreenDevice);
//
// Plain results: every figure a report, a CSV row or a diagram shows.
#include "assess/glaser_profile.h"
#include "assess/standards_data.h"
#include "model/project.h"

#include <string>
#include <string_view>
#include <vector>

namespace vaprix {

enum class Verdict {
    NotAssessed,              // not chosen
    Passes,                   // DIN 4108-3
    Fails,                    //   reason: the criteria not met
    NoCondensation,           // DIN 4108-3, EN ISO 13788 interstitial
    NotCovered,               // DIN 4108-3: more than two separate planes
    CondensationEvaporates,   // EN ISO 13788 interstitial
    Accumulates,
    Meets,                    // EN ISO 13788 surface, DIN 4108-2
    DoesNotMeet,
    NotApplicable,            // every method: reason says why
    InputMissing,             //   reason says what
};

// "PASSES", "FAILS", "NO CONDENSATION", ...; empty for NotAssessed.
std::string_view verdictWord(Verdict verdict);

// AssessmentChoice and parseAssessmentList, the --assess list: ui/command_options.h

// Which side is indoors and how that was found.
struct IndoorSide {
    int side = 0;             // 1 or 2; 0 when it cannot be told
    bool fromFile = false;    // IN given; otherwise taken from the boundary conditions
    int coldestPeriod = 0;    // the period it was taken from (1-based), when taken
};

// One criterion of a method with its figures.
struct Criterion {
    int number = 0;           // as the method counts them, 1..
    std::string rule;         // "Mev >= Mc", "Mc <= 1.0 kg/m2", ...
    std::string where;        // "total", "IF 3", "LA 2 (Spruce)"
    double value = 0;         // the figure of the construction
    double limit = 0;         // what it is held against
    std::string unit;         // "kg/m2", "%", "C", "m2K/W", ""
    bool met = false;
    bool applies = true;      // false: nothing it is about (no wood next to a plane, ...)
};

// A plane or zone of the block method.
struct BlockPlane {
    GlaserPlace place;        // as in the condensation profile
    double sdInside = 0;      // from its water to the inside surface [m]
    double sdOutside = 0;     // to the outside surface [m]
    double theta = 0;         // temperature in the condensation period at its inner end [C]
    double Mc = 0;            // condensate of the condensation period [kg/m2]
    double Mev = 0;           // what can evaporate in the evaporation period [kg/m2]
    bool dries = false;       // dry within the evaporation period
    double daysDry = 0;       // days of the evaporation period until dry, when it dries [d]
    double left = 0;          // water left at the end of the evaporation period [kg/m2]
    std::vector<int> layers;  // the layers it touches (construction file numbers)
};

struct BlockAssessment {
    StandardEdition standard;
    BlockMethodData data;           // the constants and climates it was made with
    Verdict verdict = Verdict::NotAssessed;
    std::string reason;       // NOT APPLICABLE, INPUT MISSING, NOT COVERED: why; FAILS: the criteria
    IndoorSide indoor;
    ElementKind kind = ElementKind::Wall;
    int firstLayerLeftOut = 0;      // the ventilated layer where the element is cut; 0 none
    double Rsi = 0, Rse = 0;        // [m2 K/W]
    double psatPlane = 0;           // in the evaporation period [Pa]
    GlaserProfile condensation;     // the climate of the condensation period
    GlaserProfile evaporation;      // of the evaporation period (psat known at the planes only)
    std::vector<BlockPlane> planes; // from the inside outwards
    double McTotal = 0;             // [kg/m2]
    double MevTotal = 0;            // [kg/m2]
    std::vector<Criterion> criteria;
};

// One month of the surface method.
struct SurfaceMonth {
    std::string name;
    double thetaInside = 0, pInside = 0;     // [C], [Pa]
    double thetaOutside = 0, pOutside = 0;
    bool defined = false;            // false when it is not colder outside, or the room air is dry:
                                     // the month asks nothing of the surface
    double psatMin = 0;              // lowest acceptable psat at the surface, mould [Pa]
    double thetaSiMin = 0;           // [C]
    double fRsiMin = 0;              // [-]
    double psatMin100 = 0;           // the same for surface condensation
    double thetaSiMin100 = 0;
    double fRsiMin100 = 0;
};

struct SurfaceAssessment {
    StandardEdition standard;
    Verdict verdict = Verdict::NotAssessed;
    std::string reason;
    IndoorSide indoor;
    std::vector<SurfaceMonth> months;   // in the order of the boundary conditions
    int designMonth = -1;               // index into months: the largest fRsiMin; -1 none
    int designMonth100 = -1;            // the largest fRsiMin100
    double U = 0;                       // with the surface method's resistances [W/(m2 K)]
    double fRsi = 0;                    // of the element [-]
    bool condensationFree = false;      // fRsi >= fRsiMin100 of its design month
};

// Water at one place of the interstitial method in one month: a boundary
// ("IF 3") or the slices inside a layer together ("LA 2").
struct MonthPlace {
    std::string where;
    double gc = 0;    // condensation (> 0) or evaporation (< 0) of the month [kg/m2]
    double Ma = 0;    // water held there at the month's end [kg/m2]
};

struct InterstitialMonth {
    int period = 0;                 // period of the boundary conditions (1-based)
    std::string name;
    GlaserProfile profile;
    std::vector<MonthPlace> places; // the places that hold or take water in the month
    double gcTotal = 0;             // [kg/m2]
    double MaTotal = 0;             // at the month's end [kg/m2]
    bool surfaceCondensation = false;   // the inside or outside air above saturation at
                                        // its surface: the line starts at saturation there
};

struct InterstitialAssessment {
    StandardEdition standard;
    Verdict verdict = Verdict::NotAssessed;
    std::string reason;
    IndoorSide indoor;
    ElementKind kind = ElementKind::Wall;
    double Rsi = 0, Rse = 0;            // [m2 K/W]
    int firstLayerLeftOut = 0;
    int startMonth = 0;                 // period the year is reckoned from (1-based); 0 none
    bool condensesEveryMonth = false;   // then the year starts with the first period
    std::vector<InterstitialMonth> months;   // twelve, from the start month
    double largestMa = 0;               // the most water held at one place [kg/m2]
    int largestMonth = -1;              // index into months
    std::string largestWhere;
    double largestTotal = 0;            // the most water held in all [kg/m2]
    int dryMonth = -1;                  // index into months: dry again at its end
    double leftAfterYear = 0;           // [kg/m2]
};

struct MinimumAssessment {
    StandardEdition standard;
    MinimumMethodData data;      // the constants and climate it was made with
    Verdict verdict = Verdict::NotAssessed;
    std::string reason;
    int firstLayerLeftOut = 0;
    double R = 0;                // thermal resistance of the layers [m2 K/W]
    double U = 0;                // [W/(m2 K)]
    double thetaSi = 0;          // inside surface temperature [C]
    double fRsi = 0;             // [-]
    bool areaMassKnown = false;  // every layer's density given, or those given already heavy
    double areaMass = 0;         // of the layers with a density [kg/m2]
    bool areaMassPartial = false;   // some layers without a density: at least areaMass
    bool light = false;          // area mass below the limit
    double Rmin = 0;             // the requirement applied [m2 K/W]
    std::vector<Criterion> criteria;
};

struct IsoAssessment {
    MonthlyMethodData data;         // the constants it was made with
    SurfaceAssessment surface;
    InterstitialAssessment interstitial;
};

// To add an assessment: its word in AssessmentChoice and parseAssessmentList
// (ui/command_options.cpp) and in the usage (shell/usage.cpp); its result
// here, its method beside the others in assess/ and its figures in the
// standards data (standards_data.h, data/VAPRSTD.TXT); its report in
// writeAssessmentReports (reports/assessment_reports.cpp) and its rows in
// assessment.csv (run/assessment_csv.cpp); the README's --assess section;
// its choice on the F9 screen (forms/assessment_cells.cpp) and, where it
// draws a profile, its pages in glaserPages (diagrams/glaser_diagram.cpp).
struct AssessmentResults {
    AssessmentChoice chosen;
    BlockAssessment din4108_3;
    IsoAssessment iso13788;
    MinimumAssessment din4108_2;
};

// The chosen assessments with the default edition of each standard. A
// method without a row in the data gives NOT APPLICABLE with that reason.
AssessmentResults assessProject(const Project& project, const StandardsData& standards,
                                AssessmentChoice choice);

BlockAssessment assessBlockMethod(const Project& project, const BlockMethodData& data);
IsoAssessment assessMonthlyMethods(const Project& project, const MonthlyMethodData& data);
MinimumAssessment assessMinimumProtection(const Project& project, const MinimumMethodData& data);

// Empty when the values only the assessments read lie within their bounds;
// otherwise one line as the run check writes it ("Layer 3 (Pine): dry
// density RHO 0 is below 1."). The run's own values are the run check's.
std::string assessmentRefusal(const Construction& construction);

} // namespace vaprix
