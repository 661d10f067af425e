#pragma once
// What the construction and boundary-conditions editors share: their
// soft-key labels, choosing the file to open (the grid, or a new name after
// the new-file entry) and opening it, the yes/no questions about one numbered layer or
// period, and confirming the name to save under when the editor is left.
#include "forms/editor_context.h"
#include "forms/file_choice.h"
#include "model/file_fields.h"

#include <functional>
#include <string>
#include <utility>

namespace vaprix {

// F1, F3 and F5 from the three messages; F2, F4 and F6-F9 message 152 (no
// function here); F10 keeps the label it has in the main menu.
void setEditorLabels(SoftKeyBar& softKeys, const MessageTable& messages, int f1, int f3, int f5);

// The file the user chooses in the grid of its kind; after the new-file
// entry, the name the user gives (line 19 cleared first). The grid stays
// filled for the name question on leaving. False when Esc gave up the new
// file's name (name is then emptied; the caller puts back its own).
bool chooseProjectFile(EditorContext& ctx, FileGrid& grid, FileKind kind, std::string& name);

// How an editor opens: the file chosen as chooseProjectFile says (the screen
// cleared after it when asked); a file that exists is read into the table by
// `load`, which is false when the table cannot take it; for one that does
// not, the new-file question (its message at column 1 of line 19). When the
// editor ends here, for such a file, a new one declined or a new file's name
// given up with Esc, the name is put back as it was and nothing is saved.
enum class TableOpening { Loaded, New, Ended };
TableOpening openTableFile(EditorContext& ctx, FileGrid& grid, FileKind kind, std::string& name,
                           int newFileMessage, bool clearAfterChoice, const std::function<bool()>& load);

// A file whose rows the table has no room for (more than 12 layers or
// periods) is not taken into the editor: line 19 says so until a key is
// pressed.
void refuseOversizedFile(EditorContext& ctx, const std::string& name, int count, int limit,
                         const char* what);

// The file of data.fileName read from the directory into the table: read
// into a copy first, so that a file of more rows than the table holds is
// refused as above and the data in memory stays as it was; then its derived
// values recomputed. False when refused.
template <class Data>
bool readIntoTable(EditorContext& ctx, Data& data, const std::string& directory,
                   void (*read)(const std::string&, const std::string&, Data&), int Data::*rows, int limit,
                   const char* what, void (*recompute)(Data&)) {
    Data loaded = data;
    read(directory, data.fileName, loaded);
    if (loaded.*rows > limit) {
        refuseOversizedFile(ctx, data.fileName, loaded.*rows, limit, what);
        return false;
    }
    data = std::move(loaded);
    recompute(data);
    return true;
}

// Rows 1 and 2 of both tables hold a text from column 21. The list writes
// each as a line with its line end; a text that reaches column 80 has already
// carried the cursor on to the next row, and every row below would stand one
// line low. So the list is given it cut short of the last column, and the
// editor draws the comment whole in its cell afterwards.
void cutShortOfLastColumn(std::string& text);

// What the keys of a table do; the two editors differ only in these.
struct TableActions {
    std::function<void()> editCell;            // Enter
    std::function<void(bool after)> insert;    // F1 or Ins before, F3 after the cursor row
    std::function<void()> remove;              // F5 or Del
    std::function<void(int scanCode)> move;    // the cursor keys, Home, End
    std::function<void()> keyRead;             // every key, before it acts (may be empty)
};

// Reads the table's keys until Esc or F10. Enter, an insert and a delete
// count as a change (modified set) whether or not anything was changed.
void runTableKeys(Console& console, const TableActions& actions, bool& modified);

// Message n (trailing blanks removed) and the number in three columns at
// column 1 of line 19, then the yes/no question.
bool askAboutNumbered(EditorContext& ctx, int message, int number);

// Leaving an editor: lines 1-18 show the grid again, the user confirms the
// name (prefilled with the current one), and the data is saved when it was
// modified or the name changed, as saveAsking says: a file saved by someone
// else since it was read is replaced only when the user says so, and a
// failed save is shown until a key is pressed; the data in memory stays as
// it is. Esc at the name gives the save up: the file stays as it is, the
// name too, and with changes ctx.unsavedFile names it for the menu's note.
enum class LeavingSave { Saved, Failed, GivenUp };   // Saved also when there was nothing to save
LeavingSave saveOnLeaving(EditorContext& ctx, const FileGrid& grid, FileKind kind, std::string& name,
                          bool modified, const std::function<SaveResult(const std::string&, Overwrite)>& save);

} // namespace vaprix
