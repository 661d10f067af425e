/*
 * Carries the steps a table editor goes through around its own data: choosing and opening a file,
 * reading keys, asking about a numbered row and saving at the end. What differs between editors
 * comes in as callbacks for loading, saving and the key actions. The file name is passed by
 * reference and changed in place, so a load callback can read it from the editor's data, and it is
 * put back when opening fails. The grid filled at opening is needed again at leaving.
 */
#include "forms/editor_common.h"

#include "forms/questions.h"
#include "forms/save_message.h"
#include "reports/boundary_table.h"
#include "reports/construction_table.h"
#include "ui/screen_helpers.h"

namespace vaprix {

namespace {

constexpr int kTableLastLine = 18;
constexpr int kMsgNoFunction = 152;
// Both tables write the file name and the comment from the same column.
static_assert(construction_table::kValueColumn == boundary_table::kValueColumn);
// from that column, short of the last
constexpr std::size_t kListedTextLength = kScreenColumns - construction_table::kValueColumn;

} // namespace

void setEditorLabels(SoftKeyBar& softKeys, const MessageTable& messages, int f1, int f3, int f5) {
    // Keys 3 and 5 get this label too and their own afterwards, so the loop has to come first.
    for (int key = 2; key <= 9; ++key) softKeys.setLabel(key, messages[kMsgNoFunction]);
    softKeys.setLabel(1, messages[f1]);
    softKeys.setLabel(3, messages[f3]);
    softKeys.setLabel(5, messages[f5]);
}

void refuseOversizedFile(EditorContext& ctx, const std::string& name, int count, int limit,
                         const char* what) {
    Console& console = ctx.console();
    clearLines(console, kPromptLine, kInputLastLine);
    console.gotoXY(1, kPromptLine);
    // The name is cut to 40 characters to keep the message on one line: with 13 layers and a limit
    // of 12 it takes at most 72 of the 80 columns.
    console.write(name.substr(0, 40) + ": " + std::to_string(count) + " " + what + ", the editor takes " +
                  std::to_string(limit));
    waitForKey(console);
    clearLines(console, kPromptLine, kPromptLine);
}

bool chooseProjectFile(EditorContext& ctx, FileGrid& grid, FileKind kind, std::string& name) {
    pickFile(ctx.kit, ctx.settings, grid, kind, name);
    // A leading asterisk marks the new-file entry of the grid; an empty name counts as a choice
    // and is returned as it is.
    if (name.empty() || name.front() != '*') return true;
    name.clear();
    clearLines(ctx.console(), kPromptLine, kPromptLine);
    bool changed = false;
    return askFileName(ctx.kit, ctx.settings, name, changed, kind);
}

TableOpening openTableFile(EditorContext& ctx, FileGrid& grid, FileKind kind, std::string& name,
                           int newFileMessage, bool clearAfterChoice, const std::function<bool()>& load) {
    Console& console = ctx.console();
    // Copied first because the choice writes straight into name. The copy comes back on each path
    // that ends in Ended, while Loaded and New keep the chosen name.
    const std::string remembered = name;
    if (!chooseProjectFile(ctx, grid, kind, name)) {
        name = remembered;
        return TableOpening::Ended;
    }
    if (clearAfterChoice) console.clearScreen();
    if (fileExists(ctx.settings, name)) {
        // A refused load falls through to the lines below that restore the name; the new-file
        // question belongs only to a name with no file.
        if (load()) return TableOpening::Loaded;
    } else {
        console.gotoXY(1, kPromptLine);
        console.write(ctx.messages()[newFileMessage]);
        if (askYesNo(ctx.kit)) return TableOpening::New;
    }
    name = remembered;
    return TableOpening::Ended;
}

void cutShortOfLastColumn(std::string& text) {
    // Columns 21 to 79 hold 80 - 21 = 59 characters, so a text of 60 loses its last one and a text
    // of 59 stays whole.
    if (text.size() > kListedTextLength) text.resize(kListedTextLength);
}

// The flag is only ever set here, never cleared, so a value of true from the caller survives the
// loop. An insert or delete sets it before its action runs, even if the user then declines.
void runTableKeys(Console& console, const TableActions& actions, bool& modified) {
    for (;;) {
        const KeyPair key = readKeyPair(console);
        if (actions.keyRead) actions.keyRead();
        if (key.character == kKeyEnter) {
            actions.editCell();
            modified = true;
        } else if (key.character == kKeyEsc) {
            // A character of 0 announces an extended key, whose scan code is in the second half of
            // the pair.
            return;
        } else if (key.character == 0) {
            switch (key.extended) {
            case scan::F1: case scan::Ins: modified = true; actions.insert(false); break;
            // Function keys have consecutive scan codes, so F1 + 2 is F3 and F1 + 4 is F5.
            case scan::F1 + 2: modified = true; actions.insert(true); break;
            case scan::F1 + 4: case scan::Del: modified = true; actions.remove(); break;
            case scan::F10: return;
            case scan::Left: case scan::Right: case scan::Up: case scan::Down:
            case scan::Home: case scan::End: actions.move(key.extended); break;
            default: break;
            }
        }
    }
}

bool askAboutNumbered(EditorContext& ctx, int message, int number) {
    // A copy is trimmed, so the message table keeps its text and the number follows the question
    // closely: 7 is written as two blanks and the digit.
    std::string question = ctx.messages()[message];
    trimRight(question);
    Console& console = ctx.console();
    console.gotoXY(1, kPromptLine);
    console.write(question + rightAligned(number, 3));
    return askYesNo(ctx.kit);
}

LeavingSave saveOnLeaving(EditorContext& ctx, const FileGrid& grid, FileKind kind, std::string& name,
                          bool modified, const std::function<SaveResult(const std::string&, Overwrite)>& save) {
    Console& console = ctx.console();
    clearLines(console, 1, kTableLastLine);
    showFileGrid(console, grid);
    bool changed = false;
    if (!askFileName(ctx.kit, ctx.settings, name, changed, kind)) {
        // only changes need the menu's word that they were not saved
        ctx.saveGivenUp = true;
        if (modified) ctx.unsavedFile = name;
        return LeavingSave::GivenUp;
    }
    // Unmodified data is still written when the user confirms a different name, which makes a copy
    // under that name.
    if (!modified && !changed) return LeavingSave::Saved;
    // The name is bound here, after it was confirmed, so that saveAsking has only the overwrite
    // choice to pass on.
    return saveAsking(ctx.kit, [&](Overwrite overwrite) { return save(name, overwrite); }) ? LeavingSave::Saved
                                                                                           : LeavingSave::Failed;
}

} // namespace vaprix
