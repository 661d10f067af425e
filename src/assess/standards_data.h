#pragma once
// The constants and climates of the assessments, from the program's data
// file VAPRSTD.TXT: one row per standard and edition, so that a later edition
// is a new row and no figure of a standard stands in the code. Each method
// has one row marked as its default.
#include "model/element_kinds.h"
#include "ui/command_options.h"

#include <string>
#include <string_view>
#include <vector>

namespace vaprix {

inline constexpr const char* kStandardsFileName = "VAPRSTD.TXT";

struct StandardEdition {
    std::string method;    // "din4108-3", "iso13788" or "din4108-2"
    std::string name;      // "DIN 4108-3"
    std::string edition;   // "2018-10"
    bool isDefault = false;
    std::string title() const { return name + ":" + edition; }   // "DIN 4108-3:2018-10"
};

// Saturation vapour pressure over water (theta >= 0 C) and over ice:
// psat = a * exp(b * theta / (c + theta)).
struct SaturationLaw {
    double aWater = 0, bWater = 0, cWater = 0;   // [Pa], [-], [C]
    double aIce = 0, bIce = 0, cIce = 0;
    double psat(double theta) const;              // [C] -> [Pa]
    double temperatureAt(double psat) const;      // [Pa] -> [C], the inverse
};

// One climate of fixed figures: a period of the block method, or the
// design climate of the minimum thermal protection.
struct FixedClimate {
    double hours = 0;        // length of the period [h]
    double thetaInside = 0;  // [C]
    double phiInside = 0;    // [%]
    double pInside = 0;      // [Pa]
    double thetaOutside = 0; // [C]
    double phiOutside = 0;   // [%]
    double pOutside = 0;     // [Pa]
};

// DIN 4108-3, the block method.
struct BlockMethodData {
    StandardEdition standard;
    double delta0 = 0;              // vapour permeability of still air [kg/(m s Pa)]
    SaturationLaw saturation;
    double Rsi = 0, Rse = 0;        // surface resistances [m2 K/W]
    FixedClimate condensation;      // temperatures and pressures of the condensation period
    FixedClimate evaporation;       // pressures only: the temperatures are not used
    double psatPlane = 0;           // at a plane in the evaporation period [Pa]
    double psatPlaneSunRoof = 0;    // the same under a roof in the sun [Pa]
    std::vector<ElementKind> sunRoofKinds;   // the kinds that take psatPlaneSunRoof
    std::vector<ElementKind> outOfScope;     // the kinds the method does not take
    std::string instead;            // how those are assessed instead
    double McMax = 0;               // condensate at most [kg/m2]
    double McMaxNonAbsorbing = 0;   // at a plane touching a layer that takes up no water [kg/m2]
    double woodSolidIncrease = 0;   // mass-related moisture increase of solid wood at most [%]
    double woodBoardIncrease = 0;   // of wood-based boards [%]
};

// EN ISO 13788, the monthly surface and interstitial methods.
struct MonthlyMethodData {
    StandardEdition standard;
    double delta0 = 0;              // [kg/(m s Pa)]
    SaturationLaw saturation;
    double RsiSurface = 0;          // inside surface resistance of the surface method [m2 K/W]
    double RseSurface = 0;
    double RsiHorizontal = 0;       // of the interstitial method, by the heat flow [m2 K/W]
    double RsiUpwards = 0;
    double RsiDownwards = 0;
    double Rse = 0;
    double phiMould = 0;            // critical surface humidity for mould [%]
    double phiCondensation = 0;     // for surface condensation [%]
    int months = 0;                 // periods of a year
};

// DIN 4108-2, the minimum thermal protection against mould.
struct MinimumMethodData {
    StandardEdition standard;
    FixedClimate climate;           // inside and outside of the check
    double Rsi = 0, Rse = 0;        // [m2 K/W]
    double phiCritical = 0;         // [%]
    double thetaSiMin = 0;          // lowest inside surface temperature [C]
    double fRsiMin = 0;             // lowest temperature factor [-]
    double Rmin = 0;                // minimum thermal resistance of the layers [m2 K/W]
    double RminCeiling = 0;         // the same for the kinds below, when not light [m2 K/W]
    std::vector<ElementKind> ceilingKinds;   // a ceiling under an unheated roof space
    double RminLight = 0;           // the same for a light element [m2 K/W]
    double lightMass = 0;           // below this area mass an element is light [kg/m2]
};

struct StandardsData {
    std::vector<BlockMethodData> block;
    std::vector<MonthlyMethodData> monthly;
    std::vector<MinimumMethodData> minimum;
    // The row of that edition, or the method's default for an empty edition;
    // nullptr when there is none.
    const BlockMethodData* blockMethod(std::string_view edition = {}) const;
    const MonthlyMethodData* monthlyMethod(std::string_view edition = {}) const;
    const MinimumMethodData* minimumMethod(std::string_view edition = {}) const;
};

// The rows of a standards data file. A row that lacks a figure of its
// method, or a figure that is not a number, is IoError 106 naming the file,
// the line and the figure; a method without a default row is IoError 100.
StandardsData parseStandardsData(const std::vector<std::string>& lines, const std::string& path);
// Reads the file (IoError 2 when it is not there).
StandardsData readStandardsData(const std::string& path);
// The program's own file: the current directory first, then the data directories.
StandardsData loadStandardsData();

} // namespace vaprix
