#pragma once
// The construction table as report 1 writes it and the construction editor
// draws and edits it: which row holds what, where each cell stands, how its
// value is written and which value of a layer or a surface it holds. The
// list writer lays whole rows out from this and the editor redraws and asks
// single cells from it, so a column changed here changes both alike.
//
// To add a column: its name in layer_col (or surface_col) and a row in
// kLayerColumns (or kSurfaceColumns), its heading in messages 190-193, its
// bounds in model/value_bounds.h and its file field in
// model/construction_file.cpp. A layer's number columns are the material
// values, so a layer column is also a material value (model/material_catalogue.h
// and the database's key). A layer row is 79 columns wide already.
#include "model/material_catalogue.h"
#include "model/types.h"

#include <array>
#include <string>

namespace vaprix::construction_table {

// Rows: the file name, the comment, two heading rows, the left surface,
// layer i in row 5 + i, the right surface below the last layer.
inline constexpr int kFileNameRow = 1, kCommentRow = 2, kLeftSurfaceRow = 5;
inline constexpr int kFirstLayerRow = kLeftSurfaceRow + 1;
constexpr int layerRow(int layer) { return kLeftSurfaceRow + layer; }
constexpr int layerOfRow(int row) { return row - kLeftSurfaceRow; }
constexpr int rightSurfaceRow(int layers) { return layerRow(layers) + 1; }

// The two heading rows from column 21: each a message and one more with
// its trailing blanks removed.
inline constexpr int kHeadingMessages[2][2] = {{190, 191}, {192, 193}};

// Where a row's label ends: the file name, the comment and the first number
// cell start in the next column.
inline constexpr int kLabelWidth = 20;
inline constexpr int kValueColumn = kLabelWidth + 1;
// The name of a layer or a surface, right-aligned in 15 columns.
inline constexpr int kNameColumn = 6;
inline constexpr int kNameWidth = static_cast<int>(kNameLength);

// The columns of a layer row: the name, then the layer values DI to WA,
// which are the material values kDI to kWA (column = material value + 1).
namespace layer_col {
inline constexpr int Name = 1, DI = 2, LA = 3, RE = 4, MU = 5, MD = 6, CP = 7, WC = 8, WM = 9, WA = 10;
inline constexpr int Last = WA;
} // namespace layer_col
// The material value (kDI .. kWA) a layer's number column holds.
constexpr int materialValueOf(int column) { return column - 1; }
static_assert(materialValueOf(layer_col::Last) == kMaterialValueCount, "a layer's number columns are its material values");

// The columns of a surface row: the name, alpha, Rs under R and mu*d under
// the layers' mu*d.
namespace surface_col {
inline constexpr int Name = 1, Alpha = 2, Rs = 3, MD = 4;
inline constexpr int Last = MD;
} // namespace surface_col
// The surface value (kSurfaceAlpha .. kSurfaceMD) a surface's number column holds.
constexpr int surfaceValueOf(int column) { return column - 1; }

struct CellFormat {
    int screenColumn = 0;   // where the cell's text starts
    int width = 0;          // of the number field
    int decimals = 0;
};

struct LayerColumn {
    double Layer::*value = nullptr;   // the value a cell holds; none for the name
    CellFormat format;
    int question = 0;                 // message of the editor's question
    bool keepOnEmpty = false;         // an empty answer leaves the value missing
    bool storingOnly = false;         // "-" and no question unless the layer stores (CP 1)
};

struct SurfaceColumn {
    double Surface::*value = nullptr;
    CellFormat format;
    int leftQuestion = 0, rightQuestion = 0;   // messages of the two surfaces' questions
    bool keepOnEmpty = false;
    const char* before = "";   // fixed text in front of the cell, after the one before
    const char* after = "";    // and behind it
};

// Indexed by column; [0] unused. The number cells stand side by side from
// column 21, each as wide as its number.
inline constexpr std::array<LayerColumn, layer_col::Last + 1> kLayerColumns{{
    {},
    {nullptr, {kNameColumn, kNameWidth, 0}, 6},
    {&Layer::DI, {21, 8, 4}, 7},
    {&Layer::LA, {29, 8, 3}, 8, true},
    {&Layer::RE, {37, 8, 3}, 9},
    {&Layer::MU, {45, 9, 1}, 10, true},
    {&Layer::MD, {54, 9, 4}, 11},
    {&Layer::CP, {63, 4, 0}, 12},
    {&Layer::WC, {67, 4, 0}, 13, false, true},
    {&Layer::WM, {71, 5, 0}, 14, false, true},
    {&Layer::WA, {76, 4, 0}, 15, false, true},
}};

inline constexpr std::array<SurfaceColumn, surface_col::Last + 1> kSurfaceColumns{{
    {},
    {nullptr, {kNameColumn, kNameWidth, 0}, 16, 20},
    {&Surface::alpha, {25, 6, 1}, 17, 21, true, " \xE0 =", " W/m2K"},   // alpha in code page 437
    {&Surface::Rs, {37, 8, 3}, 18, 22},
    {&Surface::MD, {54, 9, 4}, 19, 23},
}};

// k in report 1's row of totals with both surfaces, under alpha.
inline constexpr CellFormat kTransmittanceCell{25, 6, 3};

// The text of a cell as both the list and the editor show it: the name
// right-aligned, a number in its format, "-" in its width for a moisture
// value of a layer that stores none.
std::string layerCellText(const Construction& c, int layer, int column);
std::string surfaceCellText(const Surface& surface, int column);

// Moving the cursor between a surface row and a layer row keeps it on the
// cell that stands in the same screen column (Rs and R, the two mu*d);
// where none does, on the nearest column the row has.
int layerColumnBelowSurface(int surfaceColumn);
int surfaceColumnAboveLayer(int layerColumn);

} // namespace vaprix::construction_table
