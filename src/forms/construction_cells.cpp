#include "forms/construction_cells.h"

#include "forms/derived_values.h"
#include "forms/material_pick.h"
#include "forms/questions.h"
#include "model/derive.h"
#include "model/number_text.h"
#include "model/value_bounds.h"

#include <cstdio>
#include <limits>
#include <vector>

namespace vaprix {

namespace {

constexpr int kValueColumn = 21;        // file name and comment
constexpr int kFileNameCells = 30;      // blanked before the file name is drawn
constexpr int kMaxTypedFileName = 30;
constexpr int kNameColumn = 6;
constexpr int kTransmittanceColumn = 60;

constexpr int kMsgFileName = 4, kMsgComment = 5, kMsgLayerName = 6;
constexpr int kMsgLeftSurfaceName = 16, kMsgRightSurfaceName = 20;   // then alpha, Rs, mu*d
constexpr int kMsgFirstLayerValue = 5;   // layer column c asks message c + 5
constexpr int kMsgInitialMoisture = 15;
constexpr int kMsgNotAMaterial = 52;

bool known(double v) { return v != NOT_GIVEN; }

void writeCell(Console& console, int column, int row, const std::string& text, bool highlighted) {
    console.gotoXY(column, row);
    if (highlighted) console.highlightColours();
    console.write(text);
    console.normalColours();
}

std::string dash(int width) { return std::string(static_cast<std::size_t>(width - 1), ' ') + "-"; }

std::string nameText(const std::string& name) {
    std::string text(name, 0, kNameLength);
    return std::string(kNameLength - text.size(), ' ') + text;
}

double& surfaceValue(Surface& s, int column) {
    switch (column) {
    case 2: return s.alpha;
    case 3: return s.Rs;
    default: return s.MD;
    }
}

// After the layer name: the catalogue's material of that name, if any.
void lookUpMaterial(ConstructionTable& table, int row) {
    EditorContext& ctx = table.ctx;
    std::string& name = table.construction.layerNames[row - 5];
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

    Layer& l = table.construction.layers[row - 5];
    Material m = ctx.catalogue.record(found);
    // a material without a thickness of its own takes the one typed before
    // the name was corrected, and what follows from it
    if (!known(m.DI) && known(l.DI)) {
        m.DI = l.DI;
        completeMaterial(m);
    }
    name = ctx.catalogue.name(found).substr(0, kNameLength);
    for (int j = 1; j <= kMaterialValueCount; ++j) layerValue(l, j + 1) = m.value(j);
    // a resistance given with its thickness keeps its conductivity too
    if (known(l.DI) && known(l.RE) && !known(l.LA) && l.RE != 0) l.LA = l.DI / l.RE;
    l.Z = known(l.MD) ? l.MD * kVapourFactor : NOT_GIVEN;
    for (int c = 1; c <= kLayerColumns; ++c) drawConstructionCell(table, c, row, false);
    recomputeTotals(table.construction);
    showTransmittance(table);
    askMissingLayerValues(table, row);
}

void askSurfaceCell(ConstructionTable& table, int column, int row, bool prefill) {
    InputKit& kit = table.ctx.kit;
    Surface& s = table.surface(row);
    int first = row == kLeftSurfaceRow ? kMsgLeftSurfaceName : kMsgRightSurfaceName;
    if (column == 1) {
        askText(kit, s.name, first, static_cast<int>(kNameLength), prefill);
        return;
    }
    const FieldDescriptor& d = table.ctx.fieldTables.surfaces.row(column - 1);
    askReal(kit, surfaceValue(s, column), first + column - 1, prefill, true, true, column == 2,
            d.lowerBound, d.upperBound);
}

void askLayerCell(ConstructionTable& table, int column, int row, bool prefill) {
    InputKit& kit = table.ctx.kit;
    Layer& l = table.construction.layers[row - 5];
    if (column == 1) {
        askText(kit, table.construction.layerNames[row - 5], kMsgLayerName, static_cast<int>(kNameLength),
                prefill);
        lookUpMaterial(table, row);
        return;
    }
    const FieldDescriptor& d = table.ctx.fieldTables.layers.row(column - 1);
    if (column == 10) {
        if (!known(l.WA)) l.WA = 0;
        else askReal(kit, l.WA, kMsgInitialMoisture, prefill, true, true, false, d.lowerBound, d.upperBound);
        return;
    }
    askReal(kit, layerValue(l, column), kMsgFirstLayerValue + column, prefill, true, true,
            column == 3 || column == 5, d.lowerBound, d.upperBound);
    if (column != 7) return;
    l.CP = capillaryFlag(l.CP);
    if (prefill && l.CP == 1) {
        drawConstructionCell(table, 7, row, true);
        for (int c = 8; c <= 9; ++c)
            if (!known(layerValue(l, c))) editConstructionCell(table, c, row, false, false);
        if (!known(l.WA)) l.WA = 0;
        drawConstructionCell(table, 10, row, false);
    }
}

} // namespace

double& layerValue(Layer& layer, int column) {
    switch (column) {
    case 1: return layer.Z;
    case 2: return layer.DI;
    case 3: return layer.LA;
    case 4: return layer.RE;
    case 5: return layer.MU;
    case 6: return layer.MD;
    case 7: return layer.CP;
    case 8: return layer.WC;
    case 9: return layer.WM;
    default: return layer.WA;
    }
}

double layerValue(const Layer& layer, int column) {
    Layer copy = layer;
    return layerValue(copy, column);
}

void showTransmittance(ConstructionTable& table) {
    double RT = table.construction.RT;
    double k = RT != 0 ? 1.0 / RT : std::numeric_limits<double>::infinity();
    char text[64];
    std::snprintf(text, sizeof text, "k = %7.2f W/m2K", k);
    Console& console = table.ctx.console();
    console.gotoXY(kTransmittanceColumn, 1);
    console.write(text);
}

void drawConstructionCell(ConstructionTable& table, int column, int row, bool highlighted) {
    Console& console = table.ctx.console();
    const Construction& c = table.construction;
    if (row == 1) {
        writeCell(console, kValueColumn, 1, std::string(kFileNameCells, ' '), false);
        console.gotoXY(kValueColumn, 1);
        if (highlighted) console.highlightColours();
        console.writeName(c.fileName);   // the file system's bytes, as typed
        console.normalColours();
        return;
    }
    if (row == 2) {
        console.gotoXY(kValueColumn, 2);
        console.clearToEndOfLine();
        writeCell(console, kValueColumn, 2, c.comment, highlighted);
        return;
    }
    if (table.isSurfaceRow(row)) {
        if (column < 1 || column > kSurfaceColumns) return;
        Surface& s = table.surface(row);
        if (column == 1) {
            writeCell(console, kNameColumn, row, nameText(s.name), highlighted);
            return;
        }
        const FieldDescriptor& d = table.ctx.fieldTables.surfaces.row(column - 1);
        writeCell(console, d.column, row, formatNumber(surfaceValue(s, column), d.width, d.decimals), highlighted);
        return;
    }
    if (!table.isLayerRow(row) || column < 1 || column > kLayerColumns) return;
    int i = row - 5;
    if (column == 1) {
        writeCell(console, kNameColumn, row, nameText(c.layerNames[i]), highlighted);
        return;
    }
    const Layer& l = c.layers[i];
    const FieldDescriptor& d = table.ctx.fieldTables.layers.row(column - 1);
    std::string text = column >= 8 && l.CP != 1 ? dash(d.width)
                                                 : formatNumber(layerValue(l, column), d.width, d.decimals);
    writeCell(console, d.column, row, text, highlighted);
}

void editConstructionCell(ConstructionTable& table, int column, int row, bool prefill,
                          bool highlightAfter) {
    InputKit& kit = table.ctx.kit;
    Construction& c = table.construction;
    bool layer = table.isLayerRow(row);
    if (layer && column >= 8 && c.layers[row - 5].CP < 1) return;
    drawConstructionCell(table, column, row, true);
    if (row == 1) askName(kit, c.fileName, kMsgFileName, kMaxTypedFileName, prefill);
    else if (row == 2) askText(kit, c.comment, kMsgComment, static_cast<int>(kCommentLength), prefill);
    else if (table.isSurfaceRow(row)) askSurfaceCell(table, column, row, prefill);
    else if (layer) askLayerCell(table, column, row, prefill);
    else return;
    updateDerivedValues(table, column, row);
    drawConstructionCell(table, column, row, highlightAfter);
}

void askMissingLayerValues(ConstructionTable& table, int row) {
    Layer& l = table.construction.layers[row - 5];
    for (int c = 2; c <= 7; ++c)
        if (!known(layerValue(l, c))) editConstructionCell(table, c, row, false, false);
    if (l.CP != 1) return;
    for (int c = 8; c <= 9; ++c)
        if (!known(layerValue(l, c))) editConstructionCell(table, c, row, false, false);
    if (!known(l.WA)) l.WA = 0;
    drawConstructionCell(table, 10, row, false);
}

} // namespace vaprix
