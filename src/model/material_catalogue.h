#pragma once
// The catalogue of building materials and products read from the material
// database "VAPRMADB.TXT": names and value sets in file order, completed so
// that the construction editor can copy a material into a layer unchanged.
#include "model/types.h"
#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace vaprix {

inline constexpr int kMaxMaterials = 500;
inline constexpr std::size_t kMaterialLineLength = 160;   // characters after "MA" that count
inline constexpr char kMaterialFileName[] = "VAPRMADB.TXT";

// Value numbers 1..9 of a material; value j of a material is value j + 1 of
// a layer and row j of the layer field table.
enum MaterialValue : int { kDI = 1, kLA, kRE, kMU, kMD, kCP, kWC, kWM, kWA };
inline constexpr int kMaterialValueCount = 9;

// The file keys of values 1..9 ([0] is the name key).
inline constexpr std::array<std::string_view, kMaterialValueCount + 1> kMaterialKeys{
    "NA", "DI", "LA", "RE", "MU", "MD", "CP", "WC", "WM", "WA"};

struct Material {
    double DI = NOT_GIVEN;  // thickness, products only [m]
    double LA = NOT_GIVEN;  // thermal conductivity lambda [W/(m K)]
    double RE = NOT_GIVEN;  // thermal resistance [m2 K/W]
    double MU = NOT_GIVEN;  // vapour diffusion resistance factor mu [-]
    double MD = NOT_GIVEN;  // equivalent air-layer thickness mu*d [m]
    double CP = NOT_GIVEN;  // capillary flag 0/1
    double WC = NOT_GIVEN;  // critical moisture content [kg/m3]
    double WM = NOT_GIVEN;  // maximum moisture content [kg/m3]
    double WA = NOT_GIVEN;  // initial moisture content [kg/m3]

    // value j = 1..9 in the order above
    double value(int j) const;
    double& value(int j);
};

class MaterialCatalogue {
public:
    int count() const { return static_cast<int>(names_.size()); }
    // material i = 1..count, in file order
    const std::string& name(int i) const { return names_.at(i - 1); }
    const Material& record(int i) const { return records_.at(i - 1); }
    Material& record(int i) { return records_.at(i - 1); }

    // The first material of that name, 1..count; else the first whose name
    // differs only in the case of its letters (code page 437, umlauts
    // included) and in blanks around it; 0 when there is none.
    int find(std::string_view name) const;

    // Drops every material; room for 500 is kept.
    void clear();
    // Appends a material; false (and nothing added) when 500 are held.
    bool add(std::string name, const Material& values);
    bool full() const { return count() >= kMaxMaterials; }

private:
    std::vector<std::string> names_;
    std::vector<Material> records_;
};

// A value text of the database: blanks around it removed, a leading "."
// read as "0."; anything that is not a whole decimal number is NOT_GIVEN.
double parseMaterialValue(std::string_view text);

// Applies one "MA" line (without its first two characters) to a fresh
// material: the name ends up in name (empty when the line names none).
void readMaterialFields(std::string_view rest, std::string& name, Material& values);

// The materials of the database lines, at most 500; lines that do not start
// with "MA" are comments and a material without a name is dropped.
void readMaterialLines(const std::vector<std::string>& lines, MaterialCatalogue& catalogue);

// Reads directory + "VAPRMADB.TXT" into the catalogue (replacing what it
// held). Throws IoError when the file cannot be opened or read.
void loadMaterialCatalogue(const std::string& directory, MaterialCatalogue& catalogue);

// Derives the values that follow from the others (resistance from thickness
// and conductivity and back, mu*d from thickness and mu and back).
void completeMaterials(MaterialCatalogue& catalogue);
void completeMaterial(Material& m);

} // namespace vaprix
