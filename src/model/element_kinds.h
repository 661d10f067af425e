#pragma once
// What the assessments know of a construction beyond the run's values: the
// kind of element (EK), and per layer whether it is wood (LX WOOD). One row
// per kind, read by the construction file, the assessments and their screen;
// a new kind is a new row here (and, where a standard leaves it out of its
// scope, a word in that standard's row of the standards data file).
#include <array>
#include <optional>
#include <string_view>

namespace vaprix {

enum class ElementKind {
    Wall,                 // the default without EK
    Ceiling,              // under an unheated roof space
    RoofSun,              // roof in the sun, outer surface not light-coloured
    RoofShaded,           // roof shaded or light-coloured
    RoofGreen,
    RoofGravel,           // flat roof covered with gravel or slabs
    RoofTimberTight,      // timber roof, vapour-tight on the outside
    InternalInsulation,   // retrofitted internal insulation of a single-leaf wall
    Ground,               // in contact with the ground
    Conditioned,          // a room that is air-conditioned or humidified
};

// Which way heat flows through the element in winter, for its inside
// surface resistance.
enum class HeatFlow { Horizontal, Upwards, Downwards };

struct ElementKindRow {
    ElementKind kind;
    std::string_view word;          // as the EK key writes it
    std::string_view description;   // for reports and screens (at most 44 characters)
    HeatFlow flow;
};

inline constexpr std::array<ElementKindRow, 10> kElementKinds{{
    {ElementKind::Wall, "WALL", "wall", HeatFlow::Horizontal},
    {ElementKind::Ceiling, "CEILING", "ceiling under an unheated roof space", HeatFlow::Upwards},
    {ElementKind::RoofSun, "ROOF_SUN", "roof in the sun", HeatFlow::Upwards},
    {ElementKind::RoofShaded, "ROOF_SHADED", "roof shaded or light-coloured", HeatFlow::Upwards},
    {ElementKind::RoofGreen, "ROOF_GREEN", "green roof", HeatFlow::Upwards},
    {ElementKind::RoofGravel, "ROOF_GRAVEL", "flat roof covered with gravel or slabs", HeatFlow::Upwards},
    {ElementKind::RoofTimberTight, "ROOF_TIMBER_TIGHT", "timber roof vapour-tight on the outside",
     HeatFlow::Upwards},
    {ElementKind::InternalInsulation, "INTERNAL_INSULATION", "retrofitted internal insulation",
     HeatFlow::Horizontal},
    {ElementKind::Ground, "GROUND", "element in contact with the ground", HeatFlow::Downwards},
    {ElementKind::Conditioned, "CONDITIONED", "air-conditioned or humidified room",
     HeatFlow::Horizontal},
}};

const ElementKindRow& elementKindRow(ElementKind kind);
// The kind an EK word names (exactly, in capitals), if any.
std::optional<ElementKind> elementKindOfWord(std::string_view word);

// Whether a layer is wood, for the moisture limit of wood next to a plane.
enum class WoodKind { None, Solid, Board };

struct WoodKindRow {
    WoodKind kind;
    std::string_view word;          // as LX WOOD writes it
    std::string_view description;
};

inline constexpr std::array<WoodKindRow, 3> kWoodKinds{{
    {WoodKind::None, "NONE", "not wood"},
    {WoodKind::Solid, "SOLID", "solid wood"},
    {WoodKind::Board, "BOARD", "wood-based board"},
}};

const WoodKindRow& woodKindRow(WoodKind kind);
std::optional<WoodKind> woodKindOfWord(std::string_view word);

} // namespace vaprix
