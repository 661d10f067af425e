#pragma once
// The cells of the construction table, as writeConstructionList lays them
// out: row 1 the file name (and k at column 60), row 2 the comment, row 5
// the left surface, layer i in row 5 + i, the right surface in row N + 6.
// Surface rows have the name and alpha, Rs, mu*d (columns 1-4); layer rows
// the name and layer values 2-10 (columns 2-10), where the moisture values
// 8-10 apply only to a layer that stores moisture (CP 1).
#include "forms/editor_context.h"
#include "model/types.h"

namespace vaprix {

inline constexpr int kLeftSurfaceRow = 5;
inline constexpr int kFirstLayerRow = 6;   // layer i in row 5 + i
inline constexpr int kLayerColumns = 10;
inline constexpr int kSurfaceColumns = 4;

// The construction an editor shows, with what it shows it by.
struct ConstructionTable {
    EditorContext& ctx;
    Construction& construction;

    int layers() const { return construction.N; }
    int rightSurfaceRow() const { return construction.N + 6; }
    bool isSurfaceRow(int row) const { return row == kLeftSurfaceRow || row == rightSurfaceRow(); }
    bool isLayerRow(int row) const { return row >= kFirstLayerRow && row <= construction.N + 5; }
    Surface& surface(int row) { return row == kLeftSurfaceRow ? construction.left : construction.right; }
};

// Layer value 1..10 (Z, DI, LA, RE, MU, MD, CP, WC, WM, WA) = table column.
double& layerValue(Layer& layer, int column);
double layerValue(const Layer& layer, int column);

// "k = " at column 60 of row 1, 1 / R_T in 7 columns with 2 decimals, " W/m2K".
void showTransmittance(ConstructionTable& table);

void drawConstructionCell(ConstructionTable& table, int column, int row, bool highlighted);

// Asks the value of one cell (the question, message and bounds of its row
// and column), then the derived values follow and the cell is drawn again,
// highlighted or not as asked. A layer name is looked up in the material
// catalogue ("?" opens the pick list); a found material fills the layer and
// every value still missing is asked. The moisture values of a layer that
// stores no moisture cannot be edited.
void editConstructionCell(ConstructionTable& table, int column, int row, bool prefill,
                          bool highlightAfter);

// The values of layer row `row` that are still missing, in column order, not
// prefilled: columns 2-7, then for a storing layer WC and WM (WA becomes 0).
void askMissingLayerValues(ConstructionTable& table, int row);

} // namespace vaprix
