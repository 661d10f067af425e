/*
 * Turns a project's construction and the chosen assessments into cells of a text screen, and moves
 * a cursor over them. Its rows are the choices, the indoor side, the element kind and then one row
 * per layer. A key press goes through moveAssessmentCursor, firstShownFor brings the cursor's
 * layer into the scrolled window, and drawAssessmentCell writes the text that assessmentCell finds
 * for the place. The layer table takes its cell texts from the same function as a single cell, so
 * both agree. Nothing is remembered here between calls: cursor, first shown layer and project come
 * from the caller.
 */
#include "forms/assessment_cells.h"

#include "assess/element.h"
#include "model/number_text.h"
#include "platform/name_text.h"
#include "reports/report_context.h"
#include "reports/report_messages.h"
#include "ui/screen_helpers.h"

#include <algorithm>

namespace vaprix {

namespace {

constexpr std::size_t kLabelWidth = 20;
constexpr int kValueColumn = 21;          // of the file name, IN and EK
constexpr int kIndoorNoteColumn = 25;
constexpr int kKindWordWidth = 19;        // the longest EK word
// The kind word fills columns 21 to 39, which leaves column 40 blank before its description.
constexpr int kKindNoteColumn = 41;

// The choices: label, then its yes or no three columns wide.
struct ChoiceCell {
    const char* label;
    int labelColumn;
    int valueColumn;
};
// Element 0 is a filler, so that the cursor's column, counted from 1, is the index.
constexpr ChoiceCell kChoiceCells[kChoiceColumns + 1] = {
    {}, {"DIN 4108-3", 1, 12}, {"EN ISO 13788", 17, 30}, {"DIN 4108-2", 35, 46}, {"Glaser diagrams", 51, 67}};

// The layer lines: what every layer shows, then its four cells.
constexpr int kNumberWidth = 3, kNameColumn = 6, kNameWidth = 15;
constexpr int kThicknessColumn = 21, kSdColumn = 29, kCpColumn = 38;
struct LayerCell {
    int column;
    int width;
};
// Column plus width must agree with kHeads: the first cell covers 44 to 48, and its head VL ends
// at 48.
constexpr LayerCell kLayerCells[kLayerCellColumns + 1] = {{}, {44, 5}, {51, 6}, {58, 5}, {65, 8}};

// The column heads, each ending where its values end.
struct Head {
    const char* text;
    int lastColumn;
};
// The literal is split after \xE6 because the d that follows is itself a hex digit and would be
// read as part of the escape.
const Head kHeads[] = {{"n", 3},   {"Layer", 20}, {"d [m]", 28}, {"\xE6" "d [m]", 37}, {"CP", 41},
                       {"VL", 48}, {"CA", 56},    {"WOOD", 62},  {"RHO kg/m3", 72}};

constexpr std::string_view kLegend =
    "Enter changes, Del clears   VL out: beyond a VL   CA (yes), (no): as CP says";

bool given(double x) { return x != NOT_GIVEN; }

// Both words are three wide, so a "no" written over a "yes" leaves no letter behind.
std::string yesNo(bool on) { return on ? "yes" : " no"; }

bool chosen(const AssessmentScreenChoice& c, int column) {
    switch (column) {
    case 1: return c.assessments.din4108_3;
    case 2: return c.assessments.iso13788;
    case 3: return c.assessments.din4108_2;
    default: return c.diagrams;
    }
}

// N is held within the layer table, so a count outside it can't lead the drawing past the array.
int shownLayers(const Construction& c) { return std::clamp(c.N, 0, kMaxLayers); }

// A layer's own ventilation mark goes before "out", so a ventilated layer shows "yes" even where
// it is itself left out.
std::string layerCellText(const AssessmentView& view, int layer, int column, const LeftOut& out) {
    const Layer& l = view.project.construction.layers[layer];
    const int width = kLayerCells[column].width;
    switch (column) {
    case kLayerColumnVL:
        return rightAligned(l.ventilated ? "yes" : out.contains(layer) ? "out" : "-", width);
    case kLayerColumnCA:
        // A CA that is given decides alone. Otherwise CP does, in brackets to mark the answer as
        // derived: 0.5 gives "(yes)", 0.4 gives "(no)", and no CP at all gives "-".
        if (given(l.CA)) return rightAligned(l.CA == 1 ? "yes" : "no", width);
        if (!given(l.CP)) return rightAligned("-", width);
        return rightAligned(l.CP >= 0.5 ? "(yes)" : "(no)", width);
    case kLayerColumnWood:
        return rightAligned(l.wood == WoodKind::Solid ? "solid" : l.wood == WoodKind::Board ? "board" : "-", width);
    default:
        return formatNumber(l.RHO, width, 0);
    }
}

std::string indoorNote(const Project& project) {
    if (project.construction.indoorSide != 0)
        return "set: side " + std::to_string(project.construction.indoorSide) + " is indoors";
    const IndoorSide taken = findIndoorSide(project);
    // This has to come before the period is looked up, as coldestPeriod is used as an index only
    // when a side was found.
    if (taken.side == 0) return "as taken: the periods do not tell";
    std::string name = project.boundary.periods[taken.coldestPeriod].name;
    trimBoth(name);
    return "as taken: " + std::to_string(taken.side) + ", the warmer side of period " +
           std::to_string(taken.coldestPeriod) + (name.empty() ? "" : " (" + name + ")");
}

void writeAt(Console& console, int column, int line, std::string_view text) {
    console.gotoXY(column, line);
    console.write(text);
}

// The left-out layers are handed in, so that a whole table works them out once and not per line.
void drawLayerLine(Console& console, const AssessmentView& view, int layer, const LeftOut& out) {
    const Construction& c = view.project.construction;
    const Layer& l = c.layers[layer];
    const int line = kAssessFirstLayerLine + layer - view.firstShown;
    console.gotoXY(1, line);
    console.clearToEndOfLine();
    writeAt(console, 1, line, rightAligned(layer, kNumberWidth));
    writeAt(console, kNameColumn, line, rightAligned(c.layerNames[layer].substr(0, kNameWidth), kNameWidth));
    writeAt(console, kThicknessColumn, line, formatNumber(l.DI, 8, 4));
    writeAt(console, kSdColumn, line, formatNumber(l.MD, 9, 4));
    writeAt(console, kCpColumn, line, formatNumber(l.CP, 4, 0));
    for (int column = 1; column <= kLayerCellColumns; ++column)
        writeAt(console, kLayerCells[column].column, line, layerCellText(view, layer, column, out));
}

} // namespace

// Layer n sits on row kKindRow + n; a row that does not exist has 0 cells.
int cellColumns(int row, int layers) {
    if (row == kChoiceRow) return kChoiceColumns;
    if (row == kIndoorRow || row == kKindRow) return 1;
    return row >= kFirstLayerCursorRow && row < kFirstLayerCursorRow + layers ? kLayerCellColumns : 0;
}

// Left and Right wrap within the row, Up and Down from the last row to the first and back. Going
// down from choice 3 to a row with one cell gives column 1, and the 3 is not remembered for the
// way back. Any other key returns the cursor as it came.
AssessmentCursor moveAssessmentCursor(AssessmentCursor c, int scanCode, int layers) {
    const int lastRow = kKindRow + std::max(layers, 0);
    const int columns = cellColumns(c.row, layers);
    switch (scanCode) {
    case scan::Left: c.column = c.column == 1 ? columns : c.column - 1; break;
    case scan::Right: c.column = c.column == columns ? 1 : c.column + 1; break;
    case scan::Up: c.row = c.row == kChoiceRow ? lastRow : c.row - 1; break;
    case scan::Down: c.row = c.row == lastRow ? kChoiceRow : c.row + 1; break;
    case scan::Home: c = {kChoiceRow, 1}; break;
    case scan::End: c = {lastRow, cellColumns(lastRow, layers)}; break;
    default: return c;
    }
    // between rows of different cells the column goes to the nearest that is there
    c.column = std::clamp(c.column, 1, std::max(cellColumns(c.row, layers), 1));
    return c;
}

// Scrolls no further than the cursor needs. With 14 layers and a window of 10, the first shown may
// be 1 to 5; a cursor on layer 12 moves a first of 1 to 12 - 10 + 1 = 3. On the rows above the
// layers the window stays, apart from being brought back into range after layers were removed.
int firstShownFor(const AssessmentCursor& cursor, int firstShown, int layers) {
    const int lastFirst = std::max(layers - kAssessShownLayers + 1, 1);
    int first = std::clamp(firstShown, 1, lastFirst);
    if (cursor.row < kFirstLayerCursorRow) return first;
    const int layer = cursor.row - kKindRow;
    if (layer < first) first = layer;
    if (layer >= first + kAssessShownLayers) first = layer - kAssessShownLayers + 1;
    return first;
}

LeftOut leftOutLayers(const Project& project) {
    const IndoorSide side = findIndoorSide(project);
    if (side.side == 0) return {};
    return {elementOf(project.construction, side.side).firstLayerLeftOut, side.side};
}

// The column must exist in its row, as it indexes the tables unchecked.
CellPlace assessmentCell(const AssessmentView& view, const AssessmentCursor& cell) {
    const Construction& c = view.project.construction;
    switch (cell.row) {
    case kChoiceRow: {
        const ChoiceCell& k = kChoiceCells[cell.column];
        return {kAssessChoiceLine, k.valueColumn, yesNo(chosen(view.choice, cell.column))};
    }
    case kIndoorRow:
        return {kAssessIndoorLine, kValueColumn,
                rightAligned(c.indoorSide == 0 ? std::string("-") : std::to_string(c.indoorSide), 3)};
    case kKindRow: {
        std::string word(elementKindRow(c.kind).word);
        // Padding to the full width wipes the rest of a longer word shown before.
        word.resize(kKindWordWidth, ' ');
        return {kAssessKindLine, kValueColumn, word};
    }
    default: break;
    }
    const int layer = cell.row - kKindRow;
    const int line = kAssessFirstLayerLine + layer - view.firstShown;
    if (layer < view.firstShown || line >= kAssessLegendLine) return {};
    return {line, kLayerCells[cell.column].column,
            layerCellText(view, layer, cell.column, leftOutLayers(view.project))};
}

// Redraws one cell and, for the indoor side and the kind, the note beside it. The "out" marks
// depend on the whole project, so a change that moves them also needs drawAssessmentLayers.
void drawAssessmentCell(Console& console, const AssessmentView& view, const AssessmentCursor& cell,
                        bool highlighted) {
    const CellPlace place = assessmentCell(view, cell);
    if (place.line == 0) return;
    if (highlighted) console.highlightColours();
    writeAt(console, place.column, place.line, place.text);
    // Back to normal before the note is written, so that the highlight covers the cell alone.
    console.normalColours();
    if (cell.row == kIndoorRow) {
        console.gotoXY(kIndoorNoteColumn, kAssessIndoorLine);
        console.clearToEndOfLine();
        console.write(indoorNote(view.project).substr(0, kScreenColumns - kIndoorNoteColumn));
    } else if (cell.row == kKindRow) {
        console.gotoXY(kKindNoteColumn, kAssessKindLine);
        console.clearToEndOfLine();
        console.write(elementKindRow(view.project.construction.kind).description);
    }
}

void drawAssessmentLayers(Console& console, const AssessmentView& view) {
    const int layers = shownLayers(view.project.construction);
    const LeftOut out = leftOutLayers(view.project);
    clearLines(console, kAssessHeadLine, kAssessLegendLine);
    for (const Head& head : kHeads) {
        // Bytes count as columns here: "CP" ending at 41 starts at 41 - 2 + 1 = 40.
        const int width = static_cast<int>(std::string_view(head.text).size());
        writeAt(console, head.lastColumn - width + 1, kAssessHeadLine, head.text);
    }
    for (int layer = view.firstShown; layer <= layers && layer < view.firstShown + kAssessShownLayers; ++layer)
        drawLayerLine(console, view, layer, out);
    writeAt(console, 1, kAssessLegendLine, kLegend);
}

// Every cell is drawn without highlight, so the cell under the cursor has to be drawn once more
// afterwards.
void drawAssessmentScreen(Console& console, MessageTable& messages, const AssessmentView& view) {
    console.normalColours();
    clearLines(console, 1, kAssessLegendLine);
    writeAt(console, 1, kAssessFileLine, cutMessage(messages, kMsgConstructionFileLabel, kLabelWidth));
    console.gotoXY(kValueColumn, kAssessFileLine);
    // short of the last column, where the cursor would go on to the next line
    console.writeName(nameWithinCells(view.project.construction.fileName, kScreenColumns - kValueColumn));

    for (int column = 1; column <= kChoiceColumns; ++column) {
        const ChoiceCell& k = kChoiceCells[column];
        writeAt(console, k.labelColumn, kAssessChoiceLine, k.label);
        drawAssessmentCell(console, view, {kChoiceRow, column}, false);
    }
    writeAt(console, 1, kAssessIndoorLine, "Indoor side IN");
    drawAssessmentCell(console, view, {kIndoorRow, 1}, false);
    writeAt(console, 1, kAssessKindLine, "Element kind EK");
    drawAssessmentCell(console, view, {kKindRow, 1}, false);

    drawAssessmentLayers(console, view);
}

} // namespace vaprix
