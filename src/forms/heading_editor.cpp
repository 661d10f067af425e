/*
 * Lets the user choose a heading file, edits its lines on screen and passes the result on to be
 * saved. An existing file is read, drawn and edited in a key loop; a new one has its lines asked
 * from top to bottom instead. Both ways meet at the save in run, which depends on modified_ and on
 * the source kept in the heading. The row under the cursor is shared state: moving it always
 * redraws the old row and then the new one.
 */
#include "forms/heading_editor.h"

#include "forms/editor_common.h"
#include "forms/questions.h"
#include "model/heading_file.h"
#include "reports/channel.h"
#include "ui/screen_helpers.h"

namespace vaprix {

namespace {

constexpr int kMsgNoFunction = 152;
constexpr int kTopRuleRow = 1, kFirstLineRow = 3, kBottomRuleRow = 11;

int lineOfRow(int row) { return row - 2; }

// F1 to F9 do nothing here; F10 keeps its main-menu label.
void setHeadingLabels(SoftKeyBar& softKeys, const MessageTable& messages) {
    for (int key = 1; key <= 9; ++key) softKeys.setLabel(key, messages[kMsgNoFunction]);
}

// The heading as a report prints it: a rule, an empty row, the eight lines
// and a rule. Each row is placed on its own, so a line of the full 80
// characters does not push the rows below it down.
void drawHeading(Console& console, const ReportHeading& heading) {
    console.normalColours();
    console.clearScreen();
    const std::string rule(kRuleLength, '_');
    console.gotoXY(1, kTopRuleRow);
    console.write(rule);
    for (int line = 1; line <= kLastHeadingLine; ++line) {
        console.gotoXY(1, kFirstLineRow + line - 1);
        console.write(heading.lines[line]);
    }
    console.gotoXY(1, kBottomRuleRow);
    console.write(rule);
}

// Works directly on the caller's heading and file name through references, so run itself has to
// put the old name back when it returns early.
class HeadingEditor {
public:
    HeadingEditor(EditorContext& ctx, ReportHeading& heading, std::string& fileName)
        : ctx_(ctx), kit_(ctx.kit), settings_(ctx.settings), heading_(heading), fileName_(fileName) {}

    void run() {
        Console& console = kit_.console;
        console.clearScreen();
        setHeadingLabels(ctx_.softKeys, kit_.messages);
        // Copied before the choice, because chooseProjectFile is handed fileName_ itself.
        const std::string remembered = fileName_;
        if (!chooseProjectFile(ctx_, grid_, FileKind::Heading, fileName_)) {
            fileName_ = remembered;
            return;
        }
        if (fileExists(settings_, fileName_)) {
            readReportHeading(settings_.D3, fileName_, heading_);
            drawHeading(console, heading_);
            drawHeadingLine(console, heading_, row_, true);
            // drawHeading clears the whole screen, so the bar can only be drawn after it.
            ctx_.softKeys.showSoftKeys();
            loop();
        } else {
            console.gotoXY(1, kPromptLine);
            console.write(kit_.messages[kMsgNewHeadingFile]);
            if (!askYesNo(kit_)) {
                fileName_ = remembered;
                return;
            }
            // A new file counts as modified even when every answer is left empty.
            modified_ = true;
            // Taken before the first line is asked; the save hands it to writeReportHeading
            // together with the heading.
            heading_.source = sourceAsItStands(settings_.D3, fileName_);
            newHeading();
        }
        saveOnLeaving(ctx_, grid_, FileKind::Heading, fileName_, modified_,
                      [&](const std::string& name, Overwrite overwrite) {
                          return writeReportHeading(settings_.D3, name, heading_, &heading_.source, overwrite);
                      });
        console.clearScreen();
    }

private:
    void newHeading() {
        // Only the user's lines are emptied; those before kFirstFileHeadingLine keep their text
        // and are drawn with the rest.
        for (int line = kFirstFileHeadingLine; line <= kLastHeadingLine; ++line) heading_.lines[line].clear();
        drawHeading(kit_.console, heading_);
        for (int row = kHeadingFirstRow; row <= kHeadingLastRow; ++row) editHeadingLine(kit_, heading_, row, false);
        drawHeadingLine(kit_.console, heading_, kHeadingLastRow, false);
    }

    void moveTo(int row) {
        // The old row must lose its highlight while row_ still points to it, otherwise two rows
        // would stay highlighted.
        drawHeadingLine(kit_.console, heading_, row_, false);
        row_ = row;
        drawHeadingLine(kit_.console, heading_, row_, true);
    }

    void loop() {
        for (;;) {
            KeyPair key = readKeyPair(kit_.console);
            if (key.character == kKeyEsc || (key.character == 0 && key.extended == scan::F10)) return;
            if (key.character == kKeyEnter) {
                // The row is already highlighted and stays so after the answer. Enter marks the
                // heading modified without comparing the old and new text.
                editHeadingLine(kit_, heading_, row_, true);
                modified_ = true;
                continue;
            }
            if (key.character != 0) continue;
            switch (key.extended) {
            // Up and Down wrap round: Up on row 5 goes to row 10, and Down on row 10 goes to row
            // 5.
            case scan::Up: moveTo(row_ == kHeadingFirstRow ? kHeadingLastRow : row_ - 1); break;
            case scan::Down: moveTo(row_ == kHeadingLastRow ? kHeadingFirstRow : row_ + 1); break;
            case scan::Home: moveTo(kHeadingFirstRow); break;
            case scan::End: moveTo(kHeadingLastRow); break;
            default: break;
            }
        }
    }

    EditorContext& ctx_;
    InputKit& kit_;
    const Settings& settings_;
    ReportHeading& heading_;
    std::string& fileName_;
    FileGrid grid_;
    int row_ = kHeadingFirstRow;
    bool modified_ = false;
};

} // namespace

void drawHeadingLine(Console& console, const ReportHeading& heading, int row, bool highlighted) {
    console.normalColours();
    console.gotoXY(1, row);
    // The colour is set before the clear, so that the blank part of the row takes it too.
    if (highlighted) console.highlightColours();
    console.clearToEndOfLine();
    console.write(heading.lines[lineOfRow(row)]);
    console.normalColours();
}

// prefill also decides the highlight: when false, the row is lit here for the question and drawn
// normal afterwards; when true, the caller has lit it and it stays lit.
void editHeadingLine(InputKit& kit, ReportHeading& heading, int row, bool prefill) {
    if (!prefill) drawHeadingLine(kit.console, heading, row, true);
    askText(kit, heading.lines[lineOfRow(row)], kMsgHeadingLine, static_cast<int>(kHeadingLength), prefill);
    drawHeadingLine(kit.console, heading, row, prefill);
}

void editReportHeading(EditorContext& ctx, ReportHeading& heading, std::string& fileName) {
    HeadingEditor(ctx, heading, fileName).run();
}

} // namespace vaprix
