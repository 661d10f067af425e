/*
 * Edits the report flags, masks and output interval directly in the caller's settings, so each
 * accepted change counts at once and leaving the screen undoes nothing. Flags and masks hold the
 * same choice in two forms: toggling a flag rebuilds the masks, and entering a mask rebuilds the
 * flags. After either, the cells that depend on the change are drawn again. Cells are addressed by
 * logical row and column, which the tables and screenRow turn into screen positions.
 */
#include "forms/report_selection.h"

#include "forms/questions.h"
#include "reports/report_context.h"

#include <cstdint>

namespace vaprix {

namespace {

constexpr int kMsgNoFunction = 152, kMsgEnd = 153;
constexpr int kMsgScreenMask = 92, kMsgPrinterMask = 93, kMsgMaskQuestion = 94;
constexpr int kMsgInterval = 188, kMsgIntervalQuestion = 189;
constexpr int kMsgPrinterReport10 = 81;
constexpr int kReportRows = 10;

// Entry 0 of these tables is a filler, so that columns 1 and 2 index them directly.
constexpr int kNameColumn[3] = {0, 1, 41};
constexpr int kFlagColumn[3] = {0, 37, 77};
constexpr int kNumberColumn[3] = {0, 34, 74};
constexpr int kNumberWidth = 4;

// Screen rows: the reports from row 5, the masks on 16, the interval on 17.
int screenRow(int row) {
    // Reports 1 to 10 land on screen rows 5 to 14.
    if (row <= kReportRows) return row + 4;
    return row == kSelectionMaskRow ? 16 : 17;
}

// Report i: message 60 + 2i on the screen, 61 + 2i on the printer; the
// printer's report 10 is message 81.
int reportMessage(int report, int column) {
    // Report 3, for example, has message 66 on the screen and 67 on the printer.
    if (report == kReportRows) return kMsgPrinterReport10;
    return 60 + 2 * report + (column - 1);
}

// Row 10 in column 1 is the one position without a cell. Drawing and cursor moves both ask here,
// so a change to the grid has to be made in this test.
bool hasCell(int row, int column) { return !(row == kReportRows && column == 1); }

// Returns a reference, so that enter() can flip the setting in place. The arrays are indexed by
// report number, from 1.
bool& flag(Settings& s, int row, int column) {
    return column == 1 ? s.reports.screen[row] : s.reports.printer[row];
}

std::string cellText(const Settings& s, int row, int column) {
    if (row <= kReportRows)
        return (column == 1 ? s.reports.screen[row] : s.reports.printer[row]) ? "1" : "0";
    // The interval is a single setting shown in both columns, so the column plays no part on its
    // row.
    int value = row == kSelectionMaskRow ? (column == 1 ? s.SI : s.PI) : s.OutputInterval;
    return rightAligned(value, kNumberWidth);
}

void drawScreen(Console& console, const MessageTable& messages, const Settings& s) {
    console.normalColours();
    console.clearScreen();
    auto label = [&](int row, int column, int message) {
        console.gotoXY(kNameColumn[column], screenRow(row));
        console.write(messages[message]);
    };
    for (int row = 1; row <= kReportRows; ++row)
        for (int column = 1; column <= 2; ++column)
            if (hasCell(row, column)) label(row, column, reportMessage(row, column));
    label(kSelectionMaskRow, 1, kMsgScreenMask);
    label(kSelectionMaskRow, 2, kMsgPrinterMask);
    label(kSelectionIntervalRow, 1, kMsgInterval);
    label(kSelectionIntervalRow, 2, kMsgInterval);
    for (int row = 1; row <= kSelectionIntervalRow; ++row)
        for (int column = 1; column <= 2; ++column)
            if (hasCell(row, column)) drawSelectionCell(console, s, row, column, false);
}

void setSelectionLabels(SoftKeyBar& softKeys, const MessageTable& messages) {
    for (int key = 1; key <= 9; ++key) softKeys.setLabel(key, messages[kMsgNoFunction]);
    softKeys.setLabel(10, messages[kMsgEnd]);
}

// Keeps the cursor between keys and works on references, so the kit and the settings must outlive
// it. Exactly one cell is highlighted while it waits for a key.
class SelectionEditor {
public:
    SelectionEditor(InputKit& kit, Settings& settings) : kit_(kit), s_(settings) {}

    void run(SoftKeyBar& softKeys) {
        setSelectionLabels(softKeys, kit_.messages);
        drawScreen(kit_.console, kit_.messages, s_);
        softKeys.showSoftKeys();
        // drawScreen paints all cells in normal colours, so the starting cell, the screen mask, is
        // highlighted separately.
        draw(cursor_, true);
        for (;;) {
            KeyPair key = readKeyPair(kit_.console);
            if (key.character == kKeyEsc) return;
            // The null key, with both halves 0, ends the editor just as Esc and F10 do.
            if (key.character == 0 && (key.extended == scan::F10 || key.extended == 0)) return;
            if (key.character == kKeyEnter) enter();
            else if (key.character == 0) move(key.extended);
        }
    }

private:
    void draw(SelectionCursor at, bool highlighted) {
        drawSelectionCell(kit_.console, s_, at.row, at.column, highlighted);
    }

    void move(int scanCode) {
        SelectionCursor next = moveSelectionCursor(cursor_, scanCode);
        if (next == cursor_) return;
        // The old cell is painted plain before cursor_ changes, since its position is not kept
        // anywhere else.
        draw(cursor_, false);
        cursor_ = next;
        draw(cursor_, true);
    }

    void enter() {
        const int row = cursor_.row, column = cursor_.column;
        if (row <= kReportRows) {
            bool& f = flag(s_, row, column);
            f = !f;
            masksFromFlags(s_);
            // The toggled flag belongs to this column, so only this column's mask needs drawing
            // again.
            draw({kSelectionMaskRow, column}, false);
        } else if (row == kSelectionMaskRow) {
            int& mask = column == 1 ? s_.SI : s_.PI;
            // askInteger works on 16 bits while the mask is an int, hence the copy in and out. The
            // highest answers allowed, 511 and 1023, both fit.
            std::int16_t value = static_cast<std::int16_t>(mask);
            askInteger(kit_, value, kMsgMaskQuestion, true, true, true, 0,
                       column == 1 ? kScreenMaskHighest : kPrinterMaskHighest);
            mask = value;
            flagsFromMasks(s_);
            // A new mask can change every flag of its column, so all of them are drawn; the screen
            // column stops short of row 10.
            for (int r = 1; r <= kReportRows; ++r)
                if (hasCell(r, column)) draw({r, column}, false);
        } else {
            std::int16_t value = static_cast<std::int16_t>(s_.OutputInterval);
            askInteger(kit_, value, kMsgIntervalQuestion, true, true, true, 1, kIntervalHighest);
            s_.OutputInterval = value;
            // 3 - column is the other column (1 gives 2, 2 gives 1). It shows the same interval
            // and would otherwise keep the old number.
            draw({row, 3 - column}, false);
        }
        // In all three cases the cell under the cursor has changed too, and it gets its highlight
        // back here.
        draw(cursor_, true);
    }

    InputKit& kit_;
    Settings& s_;
    SelectionCursor cursor_;
};

} // namespace

SelectionCursor moveSelectionCursor(SelectionCursor c, int scanCode) {
    switch (scanCode) {
    case scan::Left:
    case scan::Right:
        // Row 10 has only its printer cell, so Left and Right have nowhere to go.
        if (c.row != kReportRows) c.column = 3 - c.column;
        break;
    case scan::Up:
        c.row = c.row == 1 ? kSelectionIntervalRow : c.row - 1;
        // Up from the screen mask in row 11 would land on the missing cell in row 10 and goes on
        // to row 9.
        if (!hasCell(c.row, c.column)) c.row = kReportRows - 1;
        break;
    case scan::Down:
        c.row = c.row == kSelectionIntervalRow ? 1 : c.row + 1;
        // The same gap downwards: from row 9 in column 1 the cursor goes on to row 11.
        if (!hasCell(c.row, c.column)) c.row = kSelectionMaskRow;
        break;
    case scan::Home: c = {1, 1}; break;
    case scan::End: c = {kSelectionIntervalRow, 2}; break;
    default: break;
    }
    return c;
}

void drawSelectionCell(Console& console, const Settings& settings, int row, int column, bool highlighted) {
    console.gotoXY(row <= kReportRows ? kFlagColumn[column] : kNumberColumn[column], screenRow(row));
    if (highlighted) console.highlightColours();
    else console.normalColours();
    console.write(cellText(settings, row, column));
    console.normalColours();
}

void editReportSelection(InputKit& kit, SoftKeyBar& softKeys, Settings& settings) {
    SelectionEditor(kit, settings).run(softKeys);
}

} // namespace vaprix
