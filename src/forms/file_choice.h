#pragma once
// Choosing a project file from the grid of the files of its kind, and the
// question that names the file a project is saved under.
#include "forms/input_kit.h"
#include "model/file_names.h"
#include "ui/settings.h"
#include <array>
#include <string>
#include <string_view>

namespace vaprix {

inline constexpr int kMsgNewFileEntry = 168;
inline constexpr int kMsgCannotCreate = 29;
// the message file has no free line for it
inline constexpr std::string_view kNameNeeded = "A file name is needed";

// 18 rows x 8 columns filled row by row without gaps; cell (r, c) is shown
// at line r, column 10 * (c - 1) + 1. A cell shows at most 8 characters of a
// base name, but keeps the whole file name, so that choosing a cell always
// names the file that is there.
struct FileGrid {
    static constexpr int kRows = 18, kColumns = 8, kCells = kRows * kColumns;
    static constexpr std::size_t kCellWidth = 8;
    static constexpr int kCellSpacing = 10;

    std::array<std::string, kCells> texts{};   // as shown; empty = empty cell
    std::array<std::string, kCells> names{};   // file names as found; empty for the new-file entry

    static int index(int row, int column) { return (row - 1) * kColumns + (column - 1); }
    const std::string& text(int row, int column) const { return texts[index(row, column)]; }
    bool filled(int row, int column) const {
        return row >= 1 && row <= kRows && column >= 1 && column <= kColumns && !text(row, column).empty();
    }
    int filledCount() const;
    void clear();
};

// The files of the kind in its directory (extension in any case), in the
// file system's order; at most 143, leaving room for the new-file entry. A
// directory that does not exist gives an empty grid.
void listProjectFiles(const Settings& settings, FileKind kind, FileGrid& grid);

void showFileGrid(Console& console, const FileGrid& grid);
void showFileCell(Console& console, const FileGrid& grid, int row, int column, bool highlighted);

// Lets the user choose a file with the cursor keys and Enter. The result is
// the chosen file's name, or the new-file entry (its first character is
// "*") with "." and the kind's extension.
void pickFile(InputKit& kit, const Settings& settings, FileGrid& grid, FileKind kind, std::string& name);

// Asks the name to save under (prompt of the kind on line 19, the base name
// of name prefilled); returns the base name in capitals with the kind's
// extension, and whether it names another file than the one passed in. An
// empty answer is asked again (a name is needed), and a name that is
// neither there nor can be made is refused with message 29. Esc gives the
// question up: false, and name stays as it was.
bool askFileName(InputKit& kit, const Settings& settings, std::string& name, bool& changed, FileKind kind);

} // namespace vaprix
