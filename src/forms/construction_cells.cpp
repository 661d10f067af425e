/*
 * Draws and edits single cells of the construction table, where the row decides whether a cell is
 * the file name, the comment, a surface value or a layer value. An edit highlights the cell, asks
 * for the value, updates what depends on it and draws the cell again. A layer name also fills the
 * layer from the material catalogue and then asks for what is still missing, which leads back into
 * the same edit function for other cells. Those follow-up edits pass prefill as false, which keeps
 * them from starting a further round of questions.
 */
#include "forms/construction_cells.h"

#include "forms/derived_values.h"
#include "forms/material_pick.h"
#include "forms/questions.h"
#include "model/derive.h"
#include "model/number_text.h"
#include "model/value_bounds.h"
#include "reports/report_messages.h"

#include <cstdio>
#include <vector>

namespace vaprix {

namespace {

using namespace construction_table;

constexpr int kFileNameCells = 30;      // blanked before the file name is drawn
constexpr int kMaxTypedFileName = 30;
// This text shares the row of the file name, which is why that row is blanked by a fixed number of
// cells and not to the end of the line.
constexpr int kTransmittanceColumn = 60;

constexpr int kMsgFileName = 4, kMsgComment = 5;
constexpr int kMsgNotAMaterial = 52;

// The comparison is exact, so NOT_GIVEN multiplied or divided would pass for a real value. Test
// with this before calculating.
bool known(double v) { return v != NOT_GIVEN; }

// The column is used as the index without a check; drawConstructionCell and editConstructionCell
// turn away columns outside 1..Last before they get here.
const LayerColumn& layerColumn(int column) { return kLayerColumns[static_cast<std::size_t>(column)]; }
const SurfaceColumn& surfaceColumn(int column) { return kSurfaceColumns[static_cast<std::size_t>(column)]; }

void writeCell(Console& console, int column, int row, const std::string& text, bool highlighted) {
    console.gotoXY(column, row);
    if (highlighted) console.highlightColours();
    console.write(text);
    // Normal colours are set again after every cell, so a highlight does not run on into the next
    // text written.
    console.normalColours();
}

// After the layer name: the catalogue's material of that name, if any.
void lookUpMaterial(ConstructionTable& table, int row) {
    EditorContext& ctx = table.ctx;
    // name refers to the table's own entry while answer is a copy, so a search that finds nothing
    // leaves the typed text in place.
    std::string& name = table.layerName(row);
    std::string answer = name;
    if (!answer.empty() && answer.front() == '?') {
        std::vector<std::string> names;
        for (int i = 1; i <= ctx.catalogue.count(); ++i) names.push_back(ctx.catalogue.name(i));
        answer = pickMaterialName(ctx.kit, names, ctx.softKeys);
    }
    const int found = ctx.catalogue.find(answer);
    if (found == 0) {
        // the typed name stays, the values are not touched; a pick list left
        // without a choice needs no word
        if (!answer.empty() && answer.front() != '?') showError(ctx.kit, kMsgNotAMaterial);
        return;
    }

    Layer& l = table.layer(row);
    Material m = ctx.catalogue.record(found);
    // a material without a thickness of its own takes the one typed before
    // the name was corrected, and what follows from it
    if (!known(m.DI) && known(l.DI)) {
        // This has to happen before the values are copied below, because the copy overwrites the
        // layer's thickness with the material's.
        m.DI = l.DI;
        completeMaterial(m);
    }
    name = ctx.catalogue.name(found).substr(0, kNameLength);
    // Values the material lacks are copied as NOT_GIVEN too, so nothing of the previous material
    // remains and askMissingLayerValues can recognise the gaps.
    for (int c = layer_col::DI; c <= layer_col::Last; ++c) layerValue(l, c) = m.value(materialValueOf(c));
    // a resistance given with its thickness keeps its conductivity too
    if (known(l.DI) && known(l.RE) && !known(l.LA) && l.RE != 0) l.LA = l.DI / l.RE;
    // Z follows from MD and is set here by hand; the test keeps a missing MD from turning into a
    // number.
    l.Z = known(l.MD) ? l.MD * kVapourFactor : NOT_GIVEN;
    for (int c = 1; c <= layer_col::Last; ++c) drawConstructionCell(table, c, row, false);
    // The totals come before the transmittance, which is calculated from RT. The questions come
    // last, so the user answers them with the filled row in view.
    recomputeTotals(table.construction);
    showTransmittance(table);
    askMissingLayerValues(table, row);
}

void askSurfaceCell(ConstructionTable& table, int column, int row, bool prefill) {
    InputKit& kit = table.ctx.kit;
    Surface& s = table.surface(row);
    const SurfaceColumn& col = surfaceColumn(column);
    const int message = row == kLeftSurfaceRow ? col.leftQuestion : col.rightQuestion;
    if (column == surface_col::Name) {
        askText(kit, s.name, message, kNameWidth, prefill);
        return;
    }
    // The limits for the answer come from the field tables, while the question and the handling of
    // an empty answer come from the column table.
    const FieldDescriptor& d = table.ctx.fieldTables.surfaces.row(surfaceValueOf(column));
    askReal(kit, s.*col.value, message, prefill, true, true, col.keepOnEmpty, d.lowerBound, d.upperBound);
}

// The moisture values asked when a layer comes to store moisture: WC and WM
// when missing, WA 0 when missing.
void askMissingMoisture(ConstructionTable& table, int row) {
    Layer& l = table.layer(row);
    // These edits are refused while CP is below 1, so CP must already hold its final value when
    // this function is called.
    for (int c = layer_col::WC; c <= layer_col::WM; ++c)
        if (!known(layerValue(l, c))) editConstructionCell(table, c, row, false, false);
    if (!known(l.WA)) l.WA = 0;
    drawConstructionCell(table, layer_col::WA, row, false);
}

void askLayerCell(ConstructionTable& table, int column, int row, bool prefill) {
    InputKit& kit = table.ctx.kit;
    Layer& l = table.layer(row);
    const LayerColumn& col = layerColumn(column);
    if (column == layer_col::Name) {
        askText(kit, table.layerName(row), col.question, kNameWidth, prefill);
        lookUpMaterial(table, row);
        return;
    }
    const FieldDescriptor& d = table.ctx.fieldTables.layers.row(materialValueOf(column));
    if (column == layer_col::WA) {
        // A missing WA becomes 0 without a question; only an edit of a WA that is already given
        // asks for a number.
        if (!known(l.WA)) l.WA = 0;
        else askReal(kit, l.WA, col.question, prefill, true, true, col.keepOnEmpty, d.lowerBound, d.upperBound);
        return;
    }
    askReal(kit, layerValue(l, column), col.question, prefill, true, true, col.keepOnEmpty, d.lowerBound,
            d.upperBound);
    if (column != layer_col::CP) return;
    // The answer is reduced to the flag before it is tested, since the test below and the moisture
    // cells rely on the stored value.
    l.CP = capillaryFlag(l.CP);
    if (prefill && l.CP == 1) {
        // Drawn now because the moisture questions come next, and the cell would show its old text
        // until they were answered.
        drawConstructionCell(table, layer_col::CP, row, true);
        askMissingMoisture(table, row);
    }
}

} // namespace

double& layerValue(Layer& layer, int column) { return layer.*layerColumn(column).value; }

double layerValue(const Layer& layer, int column) { return layer.*layerColumn(column).value; }

void showTransmittance(ConstructionTable& table) {
    // RT must be up to date here: 2.5 gives k = 0.40. The fixed width of the number lets a new
    // value cover the old one without blanking.
    const double k = quotient(1.0, table.construction.RT);
    char text[64];
    std::snprintf(text, sizeof text, "k = %7.2f W/m2K", k);
    Console& console = table.ctx.console();
    console.gotoXY(kTransmittanceColumn, kFileNameRow);
    console.write(text);
}

void drawConstructionCell(ConstructionTable& table, int column, int row, bool highlighted) {
    Console& console = table.ctx.console();
    const Construction& c = table.construction;
    if (row == kFileNameRow) {
        writeCell(console, kValueColumn, row, std::string(kFileNameCells, ' '), false);
        console.gotoXY(kValueColumn, row);
        if (highlighted) console.highlightColours();
        console.writeName(c.fileName);   // the file system's bytes, as typed
        console.normalColours();
        return;
    }
    if (row == kCommentRow) {
        console.gotoXY(kValueColumn, row);
        console.clearToEndOfLine();
        writeCell(console, kValueColumn, row, c.comment, highlighted);
        return;
    }
    if (table.isSurfaceRow(row)) {
        if (column < 1 || column > surface_col::Last) return;
        writeCell(console, surfaceColumn(column).format.screenColumn, row, surfaceCellText(table.surface(row), column),
                  highlighted);
        return;
    }
    // A row or column that is not part of the table draws nothing and is no error.
    if (!table.isLayerRow(row) || column < 1 || column > layer_col::Last) return;
    writeCell(console, layerColumn(column).format.screenColumn, row, layerCellText(c, layerOfRow(row), column),
              highlighted);
}

void editConstructionCell(ConstructionTable& table, int column, int row, bool prefill,
                          bool highlightAfter) {
    InputKit& kit = table.ctx.kit;
    Construction& c = table.construction;
    const bool layer = table.isLayerRow(row);
    // a moisture value of a layer that stores none takes no Enter
    if (layer && (column < 1 || column > layer_col::Last ||
                  (layerColumn(column).storingOnly && table.layer(row).CP < 1)))
        return;
    if (table.isSurfaceRow(row) && (column < 1 || column > surface_col::Last)) return;
    drawConstructionCell(table, column, row, true);
    if (row == kFileNameRow) askName(kit, c.fileName, kMsgFileName, kMaxTypedFileName, prefill);
    else if (row == kCommentRow) askText(kit, c.comment, kMsgComment, static_cast<int>(kCommentLength), prefill);
    else if (table.isSurfaceRow(row)) askSurfaceCell(table, column, row, prefill);
    else if (layer) askLayerCell(table, column, row, prefill);
    else return;
    // The derived values are updated before the last drawing, so the cell shows what is stored
    // then and not merely what was typed.
    updateDerivedValues(table, column, row);
    drawConstructionCell(table, column, row, highlightAfter);
}

void askMissingLayerValues(ConstructionTable& table, int row) {
    Layer& l = table.layer(row);
    // CP is the last column of this loop. Its edit does not ask for the moisture values itself, as
    // prefill is false, so they are asked once, after the loop, and only when CP is 1.
    for (int c = layer_col::DI; c <= layer_col::CP; ++c)
        if (!known(layerValue(l, c))) editConstructionCell(table, c, row, false, false);
    if (l.CP != 1) return;
    askMissingMoisture(table, row);
}

} // namespace vaprix
