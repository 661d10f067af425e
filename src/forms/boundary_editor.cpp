/*
 * Edits boundary conditions in memory as a table of cells and then hands them to the save step.
 * Opening a file decides the path: a loaded one leads into a key loop that edits cells and inserts
 * or deletes periods, a new one into a fixed series of questions, and ending there skips the save.
 * The cursor's row picks the period to act on, so the row and the period count have to be kept in
 * step.
 */
#include "forms/boundary_editor.h"

#include "forms/boundary_cells.h"
#include "forms/editor_common.h"
#include "forms/questions.h"
#include "forms/table_cursor.h"
#include "model/boundary_file.h"
#include "model/derive.h"
#include "reports/boundary_table.h"
#include "reports/input_reports.h"

namespace vaprix {

namespace {

using namespace boundary_table;

constexpr int kMsgDeletePeriod = 43, kMsgInsertBefore = 44, kMsgInsertAfter = 45;
constexpr int kMsgNewBoundaryFile = 46;

class BoundaryEditor {
public:
    BoundaryEditor(EditorContext& ctx, BoundaryConditions& b) : ctx_(ctx), b_(b) {}

    void run() {
        Console& console = ctx_.console();
        console.clearScreen();
        setEditorLabels(ctx_.softKeys, ctx_.messages(), kMsgInsertPeriodBefore,
                        kMsgInsertPeriodAfter, kMsgDeletePeriodKey);
        switch (openTableFile(ctx_, grid_, FileKind::Boundary, b_.fileName, kMsgNewBoundaryFile, true,
                              [&] { return load(); })) {
        case TableOpening::Loaded: tableLoop(); break;
        case TableOpening::New:
            // A new file counts as changed from the start, whatever the answers are. After its
            // questions it goes straight to the save, without passing through tableLoop.
            modified_ = true;
            b_.source = sourceAsItStands(ctx_.settings.D2, b_.fileName);
            newConditions();
            break;
        case TableOpening::Ended: return;
        }
        saveOnLeaving(ctx_, grid_, FileKind::Boundary, b_.fileName, modified_,
                      [&](const std::string& name, Overwrite overwrite) {
                          return writeBoundaryConditions(ctx_.settings.D2, name, b_, &b_.source, overwrite);
                      });
    }

private:
    int period() const { return periodOfRow(cursor_.row); }
    bool onPeriod() const { return period() >= 1 && period() <= b_.P; }

    // The chosen file replaces the conditions in memory, unless the table
    // could not show it; then the editor ends and nothing changes.
    bool load() {
        return readIntoTable(ctx_, b_, ctx_.settings.D2, readBoundaryConditions, &BoundaryConditions::P,
                             kEditorPeriods, "periods", recomputeHumidityAfterLoad);
    }

    void drawTable() {
        ctx_.console().clearScreen();
        // The list is written from a copy whose long texts are cut, so b_ keeps them in full. The
        // comment is then drawn once more from b_ itself.
        BoundaryConditions listed = b_;
        cutShortOfLastColumn(listed.fileName);
        cutShortOfLastColumn(listed.comment);
        writeBoundaryList(ctx_.report, listed);
        drawBoundaryCell(ctx_.console(), b_, 1, kCommentRow, false);
    }

    void drawCursor(bool highlighted) {
        drawBoundaryCell(ctx_.console(), b_, cursor_.column, cursor_.row, highlighted);
    }

    void tableLoop() {
        drawTable();
        drawCursor(true);
        ctx_.softKeys.showSoftKeys();
        // The edit callback needs no drawCursor, since a prefilled editBoundaryCell leaves its
        // cell highlighted. The result of insertPeriod is dropped here; newConditions is what uses
        // it.
        runTableKeys(ctx_.console(),
                     {[&] { editBoundaryCell(ctx_.kit, b_, cursor_.column, cursor_.row, true); },
                      [&](bool after) { insertPeriod(after); },
                      [&] { deletePeriod(); },
                      [&](int key) {
                          drawCursor(false);
                          cursor_ = moveBoundaryCursor(cursor_, key, b_.P);
                          drawCursor(true);
                      }},
                     modified_);
    }

    // True when the user said yes and the period was entered.
    bool insertPeriod(bool after) {
        if (b_.P >= kEditorPeriods || !onPeriod()) return false;
        int p = period();
        if (!askAboutNumbered(ctx_, after ? kMsgInsertAfter : kMsgInsertBefore, p)) return false;
        // Counted up before askPeriod, because editBoundaryCell ignores period rows beyond P.
        ++b_.P;
        if (after) {
            ++p;
            ++cursor_.row;
        }
        // Copies from the top down, so that no period is overwritten before it has moved.
        // Inserting after period 2 of 3 makes p 3: period 3 goes to 4 and 3 is blanked. Inserting
        // before period 2 keeps p at 2: periods 3 and 2 go to 4 and 3, and the cursor's row
        // already is the new period's.
        for (int i = b_.P; i > p; --i) b_.periods[i] = b_.periods[i - 1];
        b_.periods[p] = Period{};
        drawTable();
        ctx_.softKeys.showSoftKeys();
        askPeriod(ctx_.kit, b_, p);
        drawCursor(true);
        return true;
    }

    void deletePeriod() {
        // The last remaining period cannot be deleted, so the table keeps at least one.
        if (b_.P <= 1 || !onPeriod()) return;
        int p = period();
        if (!askAboutNumbered(ctx_, kMsgDeletePeriod, p)) return;
        for (int i = p; i < b_.P; ++i) b_.periods[i] = b_.periods[i + 1];
        b_.periods[b_.P] = Period{};
        // P must still be the old count here. Deleting period 3 of 3 moves the cursor up to period
        // 2; deleting period 2 of 3 leaves it on its row, which now holds the former period 3.
        if (p == b_.P) --cursor_.row;
        --b_.P;
        drawTable();
        drawCursor(true);
        ctx_.softKeys.showSoftKeys();
    }

    void newConditions() {
        newBoundaryConditions(b_);
        drawTable();
        // Starts at the comment because the file name was already settled when the file was
        // opened.
        for (int row = kCommentRow; row <= kStepsRow; ++row) editBoundaryCell(ctx_.kit, b_, 1, row, false);
        // insertPeriod acts on the cursor's period, so the cursor has to stand on the first one
        // before the loop below.
        cursor_ = {period_col::Name, kFirstPeriodRow};
        askPeriod(ctx_.kit, b_, 1);
        drawCursor(true);
        // Each yes adds a period after the one just entered, with the cursor following it, until
        // the user says no or kEditorPeriods is reached.
        while (insertPeriod(true)) {
        }
        drawCursor(false);
    }

    EditorContext& ctx_;
    BoundaryConditions& b_;
    FileGrid grid_;
    TableCursor cursor_{1, kCommentRow};
    bool modified_ = false;
};

} // namespace

void editBoundaryConditions(EditorContext& ctx, BoundaryConditions& boundary) {
    BoundaryEditor(ctx, boundary).run();
}

} // namespace vaprix
