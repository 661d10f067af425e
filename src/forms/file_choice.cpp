#include "forms/file_choice.h"
#include "forms/edit_line.h"
#include "ui/screen_helpers.h"
#include "forms/questions.h"
#include "platform/files.h"
#include "platform/name_text.h"
#include <algorithm>

namespace vaprix {

namespace {

constexpr int kGridLastLine = FileGrid::kRows;

// A file the grid can offer: it has a base name to show, is not hidden,
// cannot be mistaken for the new-file entry, which callers know by its "*",
// and opens as directory text + name, where the editors will read it (an
// unreadable file, or a directory text without its separator, would
// otherwise offer a file whose reading ends the program).
bool offered(const Settings& settings, const std::string& fileName) {
    if (fileName.empty() || fileName.front() == '.' || fileName.front() == '*') return false;
    return !baseNameOf(fileName).empty() && fileExists(settings, fileName);
}

// A name to save under is a plain name in the kind's directory, and one the
// grid will offer again.
bool plainName(const std::string& base) {
    return !base.empty() && base.front() != '*' && base.find_first_of("/\\") == std::string::npos;
}

struct GridCursor {
    int row = 1, column = 1;
};

// The cursor rules of the grid; the end cell is the new-file entry, the last
// filled cell.
class GridWalk {
public:
    explicit GridWalk(const FileGrid& grid) : grid_(grid) {
        int end = std::max(grid.filledCount() - 1, 0);
        endRow_ = end / FileGrid::kColumns + 1;
        endColumn_ = end % FileGrid::kColumns + 1;
    }
    GridCursor endCell() const { return {endRow_, endColumn_}; }

    void move(GridCursor& c, int code) const {
        switch (code) {
        case scan::Left:
            if (c.column > 1) --c.column;
            else if (c.row > 1) { --c.row; c.column = FileGrid::kColumns; }
            else c = endCell();
            break;
        case scan::Right:
            if (c.column < FileGrid::kColumns) ++c.column;
            else { ++c.row; c.column = 1; }
            if (!grid_.filled(c.row, c.column)) c = {1, 1};
            break;
        case scan::Up:
            if (c.row > 1) --c.row;
            else c.row = c.column > endColumn_ ? endRow_ - 1 : endRow_;
            break;
        case scan::Down:
            ++c.row;
            if (c.row > endRow_ || (c.row == endRow_ && c.column > endColumn_)) c.row = 1;
            break;
        case scan::Home: c = {1, 1}; break;
        case scan::End: c = endCell(); break;
        default: break;
        }
    }

private:
    const FileGrid& grid_;
    int endRow_ = 1, endColumn_ = 1;
};

} // namespace

int FileGrid::filledCount() const {
    int n = 0;
    while (n < kCells && !texts[n].empty()) ++n;
    return n;
}

void FileGrid::clear() {
    texts.fill({});
    names.fill({});
}

void listProjectFiles(const Settings& settings, FileKind kind, FileGrid& grid) {
    grid.clear();
    std::string ext(kindExtension(kind));
    const std::string& directory = directoryOf(settings, ext);
    int next = 0;
    for (const std::string& found : listFiles(directory, ext)) {
        if (next == FileGrid::kCells - 1) break;   // the last cell is for the new-file entry
        if (!offered(settings, found)) continue;
        // eight columns of the name: a wide letter takes two
        grid.texts[next] = nameWithinCells(baseNameOf(found), static_cast<int>(FileGrid::kCellWidth));
        grid.names[next] = found;
        ++next;
    }
}

void showFileCell(Console& console, const FileGrid& grid, int row, int column, bool highlighted) {
    console.gotoXY(FileGrid::kCellSpacing * (column - 1) + 1, row);
    if (highlighted) console.highlightColours();
    else console.normalColours();
    // file names as the file system holds them; the new-file entry is a message
    if (grid.names[FileGrid::index(row, column)].empty()) console.write(grid.text(row, column));
    else console.writeName(grid.text(row, column));
    console.normalColours();
}

void showFileGrid(Console& console, const FileGrid& grid) {
    for (int row = 1; row <= FileGrid::kRows; ++row)
        for (int column = 1; column <= FileGrid::kColumns; ++column)
            if (grid.filled(row, column)) showFileCell(console, grid, row, column, false);
}

void pickFile(InputKit& kit, const Settings& settings, FileGrid& grid, FileKind kind, std::string& name) {
    Console& console = kit.console;
    std::string current = baseNameOf(name);
    clearLines(console, 1, kGridLastLine);
    console.gotoXY(1, kPromptLine);
    console.write(kit.messages[kindGridHeading(kind)]);
    listProjectFiles(settings, kind, grid);

    // The cursor starts on the current file: the very file when it is
    // there, else one of the same base name, else the new-file entry.
    int end = grid.filledCount();
    int at = end;
    for (int i = 0; i < end && at == end; ++i)
        if (sameFileName(grid.names[i], name)) at = i;
    for (int i = 0; i < end && at == end; ++i)
        if (sameFileName(baseNameOf(grid.names[i]), current)) at = i;
    // Without a message file the entry still needs its mark to be seen and chosen.
    std::string entry = kit.messages[kMsgNewFileEntry].substr(0, FileGrid::kCellWidth);
    grid.texts[end] = entry.empty() ? "*" : entry;
    grid.names[end].clear();

    GridWalk walk(grid);
    GridCursor cursor{at / FileGrid::kColumns + 1, at % FileGrid::kColumns + 1};
    showFileGrid(console, grid);
    showFileCell(console, grid, cursor.row, cursor.column, true);
    for (;;) {
        KeyPair key = readKeyPair(console);
        if (key.character == kKeyEnter) break;
        if (key.character != 0) continue;
        showFileCell(console, grid, cursor.row, cursor.column, false);
        walk.move(cursor, key.extended);
        showFileCell(console, grid, cursor.row, cursor.column, true);
    }
    showFileCell(console, grid, cursor.row, cursor.column, false);
    int chosen = FileGrid::index(cursor.row, cursor.column);
    if (!grid.names[chosen].empty()) name = grid.names[chosen];
    else name = grid.texts[chosen] + "." + std::string(kindExtension(kind));
}

bool askFileName(InputKit& kit, const Settings& settings, std::string& name, bool& changed, FileKind kind) {
    std::string text;
    for (bool ok = false; !ok;) {
        ok = true;
        showPrompt(kit, kindNamePrompt(kind));
        kit.buffer.fill(baseNameOf(name));
        if (!editFileName(kit.console, kit.buffer.text())) {
            clearQuestion(kit);
            changed = false;
            return false;
        }
        clearQuestion(kit);
        std::string base = baseNameOf(kit.buffer.text());
        upperCase(base);
        text = base + "." + std::string(kindExtension(kind));
        // Names that differ only in case are one file here. A name proposed
        // without its extension (the climate generator's) is kept by Enter
        // too, so a directory that takes no file cannot hold the question
        // for ever: the save then says why it failed.
        changed = !sameFileName(text, name) && !sameFileName(base, name);
        // An emptied answer, a path or the new-file mark is never saved under.
        // A name that can be neither opened nor created is asked again only
        // where another name could be made: in a directory that takes no
        // file at all, every name would be refused and a new file's question
        // could never be left; the save then says why it failed.
        if (base.empty()) {
            ok = false;
            showError(kit, kNameNeeded);
        } else if (!plainName(base) || (changed && !fileExists(settings, text) && !canCreate(settings, text) &&
                                        directoryTakesFiles(directoryOf(settings, text)))) {
            ok = false;
            showError(kit, kMsgCannotCreate);
        }
    }
    name = text;
    return true;
}

} // namespace vaprix
