/*
 * Turns the cells of a construction's layers and surfaces into padded text and matches the cursor
 * columns of the two kinds of row, both by looking them up in the header's column tables.
 */
#include "reports/construction_table.h"

#include "model/number_text.h"
#include "reports/report_context.h"

#include <algorithm>

namespace vaprix::construction_table {

namespace {

std::string nameText(const std::string& name) { return rightAligned(name.substr(0, kNameLength), kNameWidth); }

std::string numberText(double value, const CellFormat& format) {
    return formatNumber(value, format.width, format.decimals);
}

} // namespace

std::string layerCellText(const Construction& c, int layer, int column) {
    const LayerColumn& col = kLayerColumns[static_cast<std::size_t>(column)];
    if (column == layer_col::Name) return nameText(c.layerNames[layer]);
    const Layer& l = c.layers[layer];
    // CP must be exactly 1 for a moisture value to show; otherwise the dash fills the cell's width
    // ("   -" for WC, 4 wide), so the cells after it keep their columns.
    if (col.storingOnly && l.CP != 1) return rightAligned("-", col.format.width);
    return numberText(l.*col.value, col.format);
}

std::string surfaceCellText(const Surface& surface, int column) {
    const SurfaceColumn& col = kSurfaceColumns[static_cast<std::size_t>(column)];
    if (column == surface_col::Name) return nameText(surface.name);
    return numberText(surface.*col.value, col.format);
}

int layerColumnBelowSurface(int surfaceColumn) {
    const int at = kSurfaceColumns[static_cast<std::size_t>(surfaceColumn)].format.screenColumn;
    for (int c = 1; c <= layer_col::Last; ++c)
        if (kLayerColumns[static_cast<std::size_t>(c)].format.screenColumn == at) return c;
    // Alpha, starting at 25, matches no layer cell and keeps its number 2: DI, which spans columns
    // 21 to 28.
    return surfaceColumn;
}

int surfaceColumnAboveLayer(int layerColumn) {
    const int at = kLayerColumns[static_cast<std::size_t>(layerColumn)].format.screenColumn;
    for (int c = 1; c <= surface_col::Last; ++c)
        if (kSurfaceColumns[static_cast<std::size_t>(c)].format.screenColumn == at) return c;
    // A layer has more columns than a surface, hence the limit: WA (10) gives 4, LA (3) stays 3.
    return std::min(layerColumn, surface_col::Last);
}

} // namespace vaprix::construction_table
