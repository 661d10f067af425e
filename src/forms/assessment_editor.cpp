/*
 * Runs a cursor over a grid of cells and turns Enter and Del into changes of the construction.
 * Each key goes through one loop: Enter asks for a value or flips a choice, Del resets a value,
 * and other extended keys move the cursor and scroll the layers. Changes go straight into the
 * caller's project and choice, so ending with Esc undoes nothing. A flag raised by Enter and Del
 * on the construction's own cells is passed to the save step that follows the loop.
 */
#include "forms/assessment_editor.h"

#include "forms/editor_common.h"
#include "forms/questions.h"
#include "model/construction_file.h"
#include "model/value_bounds.h"
#include "reports/report_context.h"
#include "ui/screen_helpers.h"

#include <cstdint>

namespace vaprix {

namespace {

constexpr int kMsgNoFunction = 152, kMsgEnd = 153;

class AssessmentEditor {
public:
    // c_ is the construction inside project_, so a value written through c_ is what the drawing
    // functions read through project_ in the next view.
    AssessmentEditor(EditorContext& ctx, Project& project, AssessmentScreenChoice& choice)
        : ctx_(ctx), project_(project), c_(project.construction), choice_(choice) {}

    bool run() {
        for (int key = 1; key <= 9; ++key) ctx_.softKeys.setLabel(key, ctx_.messages()[kMsgNoFunction]);
        ctx_.softKeys.setLabel(10, ctx_.messages()[kMsgEnd]);
        Console& console = ctx_.console();
        console.clearScreen();
        drawAssessmentScreen(console, ctx_.messages(), view());
        ctx_.softKeys.showSoftKeys();
        // The full draw takes no cursor, so the first cell gets its highlight separately, after
        // it.
        draw(true);
        for (;;) {
            const KeyPair key = readKeyPair(console);
            if (key.character == kKeyEsc) break;
            if (key.character == kKeyEnter) {
                enter();
            } else if (key.character == 0) {
                // A pair whose two halves are both zero ends the loop as F10 does and is not taken
                // for a move. Characters other than Esc and Enter match no branch and are ignored.
                if (key.extended == scan::F10 || key.extended == 0) break;
                if (key.extended == scan::Del) clear();
                else move(key.extended);
            }
        }
        return leave();
    }

private:
    AssessmentView view() const { return {project_, choice_, firstShown_}; }
    // Valid only while the cursor is on a layer row: cursor row 4 gives layers[1], row 7 gives
    // layers[4]. Callers rule out rows 1 to 3 first.
    Layer& layer() { return c_.layers[cursor_.row - kKindRow]; }

    void draw(bool highlighted) { drawAssessmentCell(ctx_.console(), view(), cursor_, highlighted); }

    // What is left out may change with any value; the other cells stay.
    void redrawAfterChange() {
        // These cells are drawn plain and the cursor's cell last, because it may be one of them
        // and would lose its highlight. The layer lines must come back after askKind too, which
        // clears them.
        drawAssessmentCell(ctx_.console(), view(), {kIndoorRow, 1}, false);
        drawAssessmentCell(ctx_.console(), view(), {kKindRow, 1}, false);
        drawAssessmentLayers(ctx_.console(), view());
        draw(true);
    }

    void move(int scanCode) {
        const AssessmentCursor next = moveAssessmentCursor(cursor_, scanCode, c_.N);
        if (next == cursor_) return;
        // The old cell loses its highlight while cursor_ and firstShown_ still say where it
        // stands; once either has changed, the wrong place would be redrawn.
        draw(false);
        cursor_ = next;
        const int first = firstShownFor(cursor_, firstShown_, c_.N);
        // With layer 1 on the first of the 12 lines, a step from layer 12 to 13 changes the first
        // layer shown, so every layer line has to be drawn again.
        if (first != firstShown_) {
            firstShown_ = first;
            drawAssessmentLayers(ctx_.console(), view());
        }
        draw(true);
    }

    // Leaves modified_ alone: the choices belong to the program run and are not part of the
    // construction that is saved.
    void toggleChoice() {
        AssessmentChoice& a = choice_.assessments;
        switch (cursor_.column) {
        case 1: a.din4108_3 = !a.din4108_3; break;
        case 2: a.iso13788 = !a.iso13788; break;
        case 3: a.din4108_2 = !a.din4108_2; break;
        default: choice_.diagrams = !choice_.diagrams; break;
        }
        draw(true);
    }

    // askInteger edits a 16-bit number in place, so the value is copied into one and the answer
    // handed back as an int.
    int askWhole(std::string_view prompt, int value, int lowest, int highest) {
        std::int16_t answer = static_cast<std::int16_t>(value);
        askInteger(ctx_.kit, answer, prompt, true, true, true, lowest, highest);
        return answer;
    }

    // A value that is given is offered for editing; one that is not starts
    // empty, and an empty answer leaves it not given.
    double askOptional(std::string_view prompt, double value, ValueBounds bounds) {
        const bool known = value != NOT_GIVEN;
        double answer = value;
        askReal(ctx_.kit, answer, prompt, known, true, true, true, bounds.lower, bounds.upper);
        return answer;
    }

    // The kinds numbered on the layer lines while the question is asked.
    int askKind() {
        Console& console = ctx_.console();
        clearLines(console, kAssessHeadLine, kAssessLegendLine);
        // Stays 1 if no row of the table matches the present kind, so the question still starts
        // from a valid number.
        int current = 1;
        for (std::size_t i = 0; i < kElementKinds.size(); ++i) {
            const ElementKindRow& row = kElementKinds[i];
            if (row.kind == c_.kind) current = static_cast<int>(i) + 1;
            std::string word(row.word);
            // Pads or cuts the word to 20 characters, so that the descriptions start in the same
            // column.
            word.resize(20, ' ');
            console.gotoXY(1, kAssessFirstLayerLine + static_cast<int>(i));
            console.write(rightAligned(static_cast<long>(i) + 1, 3) + "  " + word + std::string(row.description));
        }
        return askWhole(kAskElementKind, current, 1, static_cast<int>(kElementKinds.size()));
    }

    void enter() {
        if (cursor_.row == kChoiceRow) {
            toggleChoice();
            return;
        }
        // Raised before the question is asked, so an answer equal to the old value also counts as
        // a change.
        modified_ = true;
        if (cursor_.row == kIndoorRow) {
            c_.indoorSide = askWhole(kAskIndoorSide, c_.indoorSide, 0, 2);
        } else if (cursor_.row == kKindRow) {
            // The prompt counts the kinds from 1 and the table from 0: answer 3 takes
            // kElementKinds[2].
            c_.kind = kElementKinds[static_cast<std::size_t>(askKind() - 1)].kind;
        } else {
            Layer& l = layer();
            switch (cursor_.column) {
            case kLayerColumnVL: l.ventilated = askWhole(kAskVentilated, l.ventilated ? 1 : 0, 0, 1) == 1; break;
            case kLayerColumnCA: {
                // typed as CP is: up to 0.5 is no, above it yes
                const double typed = askOptional(kAskAbsorbing, l.CA, kLayerValueBounds[kCP]);
                // An empty answer has to stay NOT_GIVEN, so it bypasses capillaryFlag, which is
                // meant for a typed number.
                l.CA = typed == NOT_GIVEN ? NOT_GIVEN : capillaryFlag(typed);
                break;
            }
            case kLayerColumnWood: {
                // numbered as the prompt counts them, in the order of the table
                int current = 0;
                for (std::size_t i = 0; i < kWoodKinds.size(); ++i)
                    if (kWoodKinds[i].kind == l.wood) current = static_cast<int>(i);
                // These numbers start at 0 and are the table's indexes themselves, so nothing is
                // subtracted from the answer as it is for the element kind.
                const int wood = askWhole(kAskWood, current, 0, static_cast<int>(kWoodKinds.size()) - 1);
                l.wood = kWoodKinds[static_cast<std::size_t>(wood)].kind;
                break;
            }
            default: l.RHO = askOptional(kAskDensity, l.RHO, kDryDensityBounds); break;
            }
        }
        redrawAfterChange();
    }

    // Del: the value back to what a file without its key holds.
    void clear() {
        // The choices have no value to go back to, so Del does nothing on them and does not mark
        // the construction as changed.
        if (cursor_.row == kChoiceRow) return;
        modified_ = true;
        if (cursor_.row == kIndoorRow) {
            c_.indoorSide = 0;
        } else if (cursor_.row == kKindRow) {
            c_.kind = ElementKind::Wall;
        } else {
            Layer& l = layer();
            switch (cursor_.column) {
            case kLayerColumnVL: l.ventilated = false; break;
            case kLayerColumnCA: l.CA = NOT_GIVEN; break;
            case kLayerColumnWood: l.wood = WoodKind::None; break;
            default: l.RHO = NOT_GIVEN; break;
            }
        }
        redrawAfterChange();
    }

    // Reached by every way out of the key loop. Only LeavingSave::Failed gives false; any other
    // outcome counts as success.
    bool leave() {
        FileGrid grid;
        listProjectFiles(ctx_.settings, FileKind::Construction, grid);
        // as F1 saves it: over a file someone else has saved since it was read only when asked
        return saveOnLeaving(ctx_, grid, FileKind::Construction, c_.fileName, modified_,
                             [&](const std::string& name, Overwrite overwrite) {
                                 return writeConstruction(ctx_.settings.D4, name, c_, &c_.source, overwrite);
                             }) != LeavingSave::Failed;
    }

    EditorContext& ctx_;
    Project& project_;
    Construction& c_;
    AssessmentScreenChoice& choice_;
    AssessmentCursor cursor_;
    int firstShown_ = 1;
    bool modified_ = false;
};

} // namespace

bool editAssessmentInputs(EditorContext& ctx, Project& project, AssessmentScreenChoice& choice) {
    return AssessmentEditor(ctx, project, choice).run();
}

} // namespace vaprix
