#pragma once
// The cells of the construction table, at the places writeConstructionList
// lays them out (reports/construction_table.h describes the rows and the
// columns): surface rows have the name, alpha, Rs and mu*d, layer rows the
// name and the layer values DI to WA, where the moisture values WC, WM and
// WA apply only to a layer that stores moisture (CP 1).
#include "forms/editor_context.h"
#include "model/types.h"
#include "reports/construction_table.h"

namespace vaprix {

// The construction an editor shows, with what it shows it by.
struct ConstructionTable {
    EditorContext& ctx;
    Construction& construction;

    int layers() const { return construction.N; }
    int rightSurfaceRow() const { return construction_table::rightSurfaceRow(construction.N); }
    bool isSurfaceRow(int row) const {
        return row == construction_table::kLeftSurfaceRow || row == rightSurfaceRow();
    }
    bool isLayerRow(int row) const {
        return row >= construction_table::kFirstLayerRow && row <= construction_table::layerRow(construction.N);
    }
    Surface& surface(int row) {
        return row == construction_table::kLeftSurfaceRow ? construction.left : construction.right;
    }
    // the layer of a layer row, and its name
    Layer& layer(int row) { return construction.layers[construction_table::layerOfRow(row)]; }
    std::string& layerName(int row) { return construction.layerNames[construction_table::layerOfRow(row)]; }
};

// The value a number cell of a layer row holds (columns DI to WA).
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
// prefilled: DI to CP, then for a storing layer WC and WM (WA becomes 0).
void askMissingLayerValues(ConstructionTable& table, int row);

} // namespace vaprix
