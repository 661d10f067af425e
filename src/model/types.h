#pragma once
// The project as it lives in memory for the whole program run: construction,
// boundary conditions and report heading. Tables are indexed from 1 as in the
// rules (element 0 is unused).
#include "model/element_kinds.h"
#include "platform/file_stamp.h"

#include <array>
#include <string>

namespace vaprix {

inline constexpr double NOT_GIVEN = -1000.0;      // a value that was not entered
inline constexpr double kVapourFactor = 5.4e9;    // m of equivalent air layer -> m2 s Pa/kg

inline constexpr int kMaxLayers = 30;             // storage; the editor allows 12
inline constexpr int kMaxInterfaces = kMaxLayers + 1;
inline constexpr int kMaxPeriods = 36;            // storage; the editor allows 12
inline constexpr int kEditorLayers = 12;
inline constexpr int kEditorPeriods = 12;

inline constexpr std::size_t kNameLength = 15;
inline constexpr std::size_t kCommentLength = 60;
inline constexpr std::size_t kFileNameLength = 66;
inline constexpr std::size_t kHeadingLength = 80;

// The file data in memory was read from (directory and name as the program
// formed them) and how it stood then; for a new file, that it was not there.
// A save over that file first checks that nobody has saved it since.
struct FileSource {
    std::string path;       // empty: no file
    FileStamp stamp;
};

struct Layer {
    double Z = NOT_GIVEN;   // vapour diffusion resistance = 5.4e9 * MD [m2 s Pa/kg]
    double DI = NOT_GIVEN;  // thickness d [m]
    double LA = NOT_GIVEN;  // thermal conductivity lambda [W/(m K)]
    double RE = NOT_GIVEN;  // thermal resistance = DI / LA [m2 K/W]
    double MU = NOT_GIVEN;  // vapour diffusion resistance factor mu [-]
    double MD = NOT_GIVEN;  // equivalent air-layer thickness = DI * MU [m]
    double CP = NOT_GIVEN;  // capillary flag 0/1: 1 = stores condensate as moisture
    double WC = NOT_GIVEN;  // critical moisture content [kg/m3]
    double WM = NOT_GIVEN;  // maximum moisture content [kg/m3]
    double WA = NOT_GIVEN;  // initial moisture content [kg/m3]
    // For the assessments only (the optional LX and VL keys); the run never
    // looks at them.
    double CA = NOT_GIVEN;  // absorbing by capillarity 0/1; not given: as CP says
    WoodKind wood = WoodKind::None;
    double RHO = NOT_GIVEN; // dry density [kg/m3]
    bool ventilated = false; // a ventilated air layer: it and all beyond it are left out
};

struct Surface {
    std::string name;       // at most 15
    double Z = 0;           // = 5.4e9 * MD [m2 s Pa/kg]
    double alpha = 0;       // heat transfer coefficient [W/m2K]
    double Rs = 0;          // = 1 / alpha [m2 K/W]
    double MD = 0;          // mu*d, equivalent air layer [m]
};

struct Construction {
    std::string fileName;   // at most 66, without directory
    std::string comment;    // at most 60 (key C1)
    int N = 1;              // number of layers
    int interfaceCount = 2; // always N + 1
    std::array<std::string, kMaxLayers + 1> layerNames{};
    std::array<Layer, kMaxLayers + 1> layers{};
    Surface left;           // BL, before layer 1
    Surface right;          // BR, after layer N
    std::array<double, kMaxInterfaces + 1> initialCondensate{};   // [kg/m2]
    double sumR = 0;        // sum of RE over layers with RE > 0 [m2 K/W]
    double RT = 0;          // left Rs + sumR + right Rs; k = 1 / RT
    double sumZ = 0;        // [m2 s Pa/kg]
    double ZT = 0;          // left Z + sumZ + right Z
    double sumD = 0;        // [m]
    // For the assessments only (the optional IN and EK keys).
    int indoorSide = 0;     // 1 or 2; 0: not given, the warmer side of the coldest period
    ElementKind kind = ElementKind::Wall;
    FileSource source;
};

struct Period {
    std::string name;       // at most 15
    double D = NOT_GIVEN;   // duration [days]
    double t1 = NOT_GIVEN;  // air temperature left [C]
    double p1 = NOT_GIVEN;  // vapour pressure left [Pa]
    double t2 = NOT_GIVEN;  // air temperature right [C]
    double p2 = NOT_GIVEN;  // vapour pressure right [Pa]
    double phi1 = NOT_GIVEN;  // relative humidity left = 100 p1 / ps(t1) [%]
    double phi2 = NOT_GIVEN;  // relative humidity right [%]
};

struct BoundaryConditions {
    std::string fileName;   // at most 66
    std::string comment;    // at most 60 (key C1)
    int NC = 1;             // years: times the period sequence is run through
    int P = 1;              // number of periods
    int NS = 1;             // steps per period; a step lasts D * 86400 / NS s
    std::array<Period, kMaxPeriods + 1> periods{};
    FileSource source;
};

struct ReportHeading {
    // lines 1 and 2 built at start, 3..8 from the report-heading file
    std::array<std::string, 9> lines{};   // [0] unused, at most 80 each
    FileSource source;                    // of lines 3..8
};

} // namespace vaprix
