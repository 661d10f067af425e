#pragma once
// Editing a directory or file name, the file system's bytes (UTF-8), in
// screen cells: each letter takes one cell or two, a wide letter never
// stands split over the end of a line, and the keys change whole letters.
// The file-name questions of VAPRIX and the directory editor of VAPRINST
// each draw the text and move the cursor their own way; what a cell holds
// and what a key does to the text is this, for both.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace vaprix {

class NameEdit {
public:
    struct Letter {
        std::size_t offset, length;   // its bytes in the text
        int width;                    // cells it takes
        int cell;                     // its first cell, 1-based over all lines
    };

    // The text is changed in place. At most maxBytes bytes in maxCells
    // cells; lineCells is the length of a line when the text runs over
    // several (0: one line).
    NameEdit(std::string& text, std::size_t maxBytes, int maxCells, int lineCells = 0)
        : text_(text), maxBytes_(maxBytes), maxCells_(maxCells), lineCells_(lineCells) {}

    std::vector<Letter> layout() const;
    // the cell after the last letter (1 for an empty text)
    int endCell() const;
    // the index of the letter that takes `cell`, or the letter count beyond the end
    std::size_t letterAt(int cell) const;
    // the first cell of the letter that takes `cell`; `cell` itself beyond the end
    int letterStart(int cell) const;

    // Del: the letter in `cell` goes, if there is one.
    void erase(int cell);
    // Backspace: the letter before `cell` goes; the cell the cursor then
    // takes, none at the first cell (nothing changes there).
    std::optional<int> backspace(int cell);
    // A letter typed at `cell`, inserted or over the letter there; beyond
    // the end it is added at the end, since the text has no gaps. The cell
    // the letter then starts in, none when the text has no room for it
    // (the text is then as it was).
    std::optional<int> type(int cell, std::string_view letter, bool insert);
    // The start of the text that fits, for a text that came in too long.
    void fit();

private:
    std::string& text_;
    std::size_t maxBytes_;
    int maxCells_;
    int lineCells_;
};

// The bytes of one letter typed as keys: `lead` (0x80 or above), then the
// bytes that continue it, each read by nextKey. Empty when they do not make
// one UTF-8 letter; a key that does not continue it ends the reading.
std::string readNameLetter(int lead, const std::function<int()>& nextKey);

} // namespace vaprix
