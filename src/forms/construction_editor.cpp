/*
 * Runs the editing of one construction, from the choice of its file to the save and the report. An
 * existing file is read and then changed in a key loop; a new one goes through a fixed series of
 * questions and from there straight to the save. The steps share the cursor and the construction,
 * which table_ and c_ both refer to. Row positions follow from N, so an insert or delete brings N
 * and the layer arrays into step before the table is drawn again.
 */
#include "forms/construction_editor.h"

#include "forms/construction_cells.h"
#include "forms/editor_common.h"
#include "forms/questions.h"
#include "forms/table_cursor.h"
#include "model/construction_file.h"
#include "model/derive.h"
#include "reports/construction_table.h"
#include "reports/input_reports.h"

namespace vaprix {

namespace {

using namespace construction_table;

constexpr int kMsgDeleteLayer = 26, kMsgInsertBefore = 27, kMsgInsertAfter = 28;
constexpr int kMsgNewConstructionFile = 31;

class ConstructionEditor {
public:
    ConstructionEditor(EditorContext& ctx, Construction& c) : ctx_(ctx), c_(c), table_{ctx, c} {}

    void run() {
        Console& console = ctx_.console();
        console.clearScreen();
        // set now, so that the bar the pick list draws again is this editor's
        setEditorLabels(ctx_.softKeys, ctx_.messages(), kMsgInsertLayerBefore, kMsgInsertLayerAfter,
                        kMsgDeleteLayerKey);
        switch (openTableFile(ctx_, grid_, FileKind::Construction, c_.fileName, kMsgNewConstructionFile, false,
                              [&] { return load(); })) {
        case TableOpening::Loaded: tableLoop(); break;
        case TableOpening::New:
            // Set before the first answer: saveOnLeaving writes nothing when neither the data nor
            // the name has changed, and a new construction has to be written under the name
            // already given.
            modified_ = true;
            c_.source = sourceAsItStands(ctx_.settings.D4, c_.fileName);
            newConstructionDialogue();
            break;
        // Skips leave, so there is no name question, no save and no report.
        case TableOpening::Ended: return;
        }
        leave();
    }

private:
    // Meaningful on a layer row only; insertLayer and deleteLayer test isLayerRow before they call
    // it.
    int layer() const { return layerOfRow(cursor_.row); }

    // Runs inside openTableFile once the chosen name stands in c_.fileName, which is the name read
    // here.
    bool load() {
        return readIntoTable(ctx_, c_, ctx_.settings.D4, readConstruction, &Construction::N, kEditorLayers, "layers",
                             recomputeAfterLoad);
    }

    // The table on the cleared screen, without k.
    void listTable() {
        ctx_.console().clearScreen();
        // The texts are shortened in a copy, because c_ must keep its full file name and comment
        // for the save.
        Construction listed = c_;
        cutShortOfLastColumn(listed.fileName);
        cutShortOfLastColumn(listed.comment);
        writeConstructionList(ctx_.report, listed);
        drawConstructionCell(table_, 1, kCommentRow, false);
    }

    void drawTable() {
        listTable();
        showTransmittance(table_);
    }

    void drawCursor(bool highlighted) { drawConstructionCell(table_, cursor_.column, cursor_.row, highlighted); }

    void tableLoop() {
        drawTable();
        drawCursor(true);
        ctx_.softKeys.showSoftKeys();
        // The actions are matched to the members of TableActions by position: edit, insert,
        // remove, move, key read. The last one nevertheless runs first on every key.
        runTableKeys(ctx_.console(),
                     {[&] { editConstructionCell(table_, cursor_.column, cursor_.row, true, true); },
                      [&](bool after) { insertLayer(after); },
                      [&] { deleteLayer(); },
                      [&](int key) {
                          // The old cell must lose its highlight before cursor_ changes, since
                          // drawCursor finds its cell through cursor_.
                          drawCursor(false);
                          cursor_ = moveConstructionCursor(cursor_, key, c_.N);
                          drawCursor(true);
                      },
                      [&] { clearLookupNote(table_); }},
                     modified_);
    }

    // True when the user said yes and the layer was entered.
    bool insertLayer(bool after) {
        // A full table or a cursor outside the layer rows returns false without a question.
        if (c_.N >= kEditorLayers || !table_.isLayerRow(cursor_.row)) return false;
        int L = layer();
        if (!askAboutNumbered(ctx_, after ? kMsgInsertAfter : kMsgInsertBefore, L)) return false;
        ++c_.N;
        ++c_.interfaceCount;
        if (after) {
            ++L;
            ++cursor_.row;
        }
        // Works from the end downwards so that no layer is overwritten before it is copied.
        // Inserting after layer 1 of 3 gives N = 4 and L = 2: layer 3 moves to 4, layer 2 to 3,
        // and place 2 is emptied for the new layer.
        for (int i = c_.N; i > L; --i) {
            c_.layerNames[i] = c_.layerNames[i - 1];
            c_.layers[i] = c_.layers[i - 1];
        }
        c_.layerNames[L].clear();
        c_.layers[L] = Layer{};
        drawTable();
        // drawTable has cleared the whole screen, so the key bar has to be put back.
        ctx_.softKeys.showSoftKeys();
        editConstructionCell(table_, layer_col::Name, cursor_.row, false, false);
        askMissingLayerValues(table_, cursor_.row);
        drawCursor(true);
        return true;
    }

    void deleteLayer() {
        if (c_.N <= 1 || !table_.isLayerRow(cursor_.row)) return;
        int L = layer();
        if (!askAboutNumbered(ctx_, kMsgDeleteLayer, L)) return;
        // Works upwards, the reverse of the insert. Deleting layer 2 of 3 copies layer 3 to place
        // 2, and place 3 is then emptied.
        for (int i = L; i < c_.N; ++i) {
            c_.layerNames[i] = c_.layerNames[i + 1];
            c_.layers[i] = c_.layers[i + 1];
        }
        c_.layerNames[c_.N].clear();
        c_.layers[c_.N] = Layer{};
        // Compared while N still counts the deleted layer. After deleting the last one the cursor
        // would stand below the remaining layers, so it goes up a row; otherwise it stays and
        // points at the layer that moved up.
        if (L == c_.N) --cursor_.row;
        --c_.N;
        --c_.interfaceCount;
        drawTable();
        // drawTable has shown k from the totals as they were, so k is shown once more after they
        // are recomputed.
        recomputeTotals(c_);
        showTransmittance(table_);
        drawCursor(true);
        ctx_.softKeys.showSoftKeys();
    }

    // name, alpha, Rs only when alpha is missing, mu*d; all prefilled
    void askSurface(int row) {
        editConstructionCell(table_, surface_col::Name, row, true, false);
        editConstructionCell(table_, surface_col::Alpha, row, true, false);
        // A given alpha already yields Rs through the derived values, so asking for both would be
        // redundant.
        if (table_.surface(row).alpha == NOT_GIVEN) editConstructionCell(table_, surface_col::Rs, row, true, false);
        editConstructionCell(table_, surface_col::MD, row, true, false);
    }

    void newConstructionDialogue() {
        newConstruction(c_, ctx_.messages());
        listTable();
        editConstructionCell(table_, 1, kCommentRow, false, false);
        askSurface(kLeftSurfaceRow);
        editConstructionCell(table_, layer_col::Name, kFirstLayerRow, false, false);
        askMissingLayerValues(table_, kFirstLayerRow);
        cursor_ = {layer_col::Name, kFirstLayerRow};
        // Each accepted insert moves the cursor to the new layer, so the next question is about
        // that one and the layers are entered from left to right. The loop ends on a no or when
        // the table is full.
        while (insertLayer(true)) {
        }
        drawCursor(false);
        askSurface(table_.rightSurfaceRow());
    }

    void leave() {
        const LeavingSave saved = saveOnLeaving(ctx_, grid_, FileKind::Construction, c_.fileName, modified_,
                                                [&](const std::string& name, Overwrite overwrite) {
                                                    return writeConstruction(ctx_.settings.D4, name, c_,
                                                                             &c_.source, overwrite);
                                                });
        // Stands before the early return, so changes that stay in memory unsaved also get their
        // derived values.
        if (modified_) {
            recomputeAfterLoad(c_);
            recomputeTotals(c_);
        }
        // a save given up goes straight back to the menu
        if (saved == LeavingSave::GivenUp) return;
        ctx_.console().clearScreen();
        writeConstructionReport(ctx_.report, c_, kScreenDevice);
    }

    EditorContext& ctx_;
    Construction& c_;
    ConstructionTable table_;
    // Filled when the file is chosen and shown again by saveOnLeaving, so opening and leaving must
    // use the same grid.
    FileGrid grid_;
    TableCursor cursor_{1, kCommentRow};
    bool modified_ = false;
};

} // namespace

void editConstruction(EditorContext& ctx, Construction& construction) {
    ConstructionEditor(ctx, construction).run();
}

} // namespace vaprix
