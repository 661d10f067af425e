/*
 * Maps the bytes of a name to screen cells and edits it by whole letters. Positions are never
 * stored: layout() works them out afresh from the text, and the lookups and key actions turn a
 * cell into a letter index, then into a byte range. Typing measures the changed text again and
 * takes the change back when it exceeds a limit. readNameLetter gathers the bytes of one letter
 * before it can be typed.
 */
#include "platform/name_edit.h"

#include "platform/name_text.h"

namespace vaprix {

std::vector<NameEdit::Letter> NameEdit::layout() const {
    std::vector<Letter> letters;
    int cell = 1;
    // With lineCells_ 10, a wide letter due at cell 10 starts at 11, leaving cell 10 empty.
    for (const NameChar& c : nameChars(text_)) {
        // both halves of a wide letter on one line
        if (c.width == 2 && lineCells_ > 0 && cell % lineCells_ == 0) ++cell;
        letters.push_back({c.offset, c.length, c.width, cell});
        cell += c.width;
    }
    return letters;
}

int NameEdit::endCell() const {
    const std::vector<Letter> letters = layout();
    return letters.empty() ? 1 : letters.back().cell + letters.back().width;
}

std::size_t NameEdit::letterAt(int cell) const {
    const std::vector<Letter> letters = layout();
    // Only the letter's end is compared, so either half of a wide letter finds it.
    for (std::size_t i = 0; i < letters.size(); ++i)
        if (cell < letters[i].cell + letters[i].width) return i;
    return letters.size();
}

int NameEdit::letterStart(int cell) const {
    const std::vector<Letter> letters = layout();
    const std::size_t i = letterAt(cell);
    return i < letters.size() ? letters[i].cell : cell;
}

void NameEdit::erase(int cell) {
    const std::vector<Letter> letters = layout();
    const std::size_t i = letterAt(cell);
    if (i < letters.size()) text_.erase(letters[i].offset, letters[i].length);
}

std::optional<int> NameEdit::backspace(int cell) {
    if (cell <= 1) return std::nullopt;
    const std::vector<Letter> letters = layout();
    const std::size_t i = letterAt(cell - 1);
    // The cursor stood past the end of the text, so it only steps left.
    if (i == letters.size()) return cell - 1;
    text_.erase(letters[i].offset, letters[i].length);
    return letters[i].cell;
}

std::optional<int> NameEdit::type(int cell, std::string_view letter, bool insert) {
    if (text_.size() >= maxBytes_) return std::nullopt;   // a full text takes nothing
    const std::vector<Letter> letters = layout();
    const std::size_t at = letterAt(cell);
    const std::string before = text_;
    if (!insert && at < letters.size()) text_.erase(letters[at].offset, letters[at].length);
    text_.insert(at < letters.size() ? letters[at].offset : text_.size(), letter);
    const std::vector<Letter> now = layout();
    // Skipped cells at line ends count towards maxCells_ too.
    if (text_.size() > maxBytes_ || endCell() - 1 > maxCells_) {
        text_ = before;   // no room for it
        return std::nullopt;
    }
    // Taken from the new layout, since a wide letter may have moved to the next line.
    return now[at].cell;
}

void NameEdit::fit() {
    text_ = nameWithinBytes(text_, maxBytes_);
    while (!text_.empty() && endCell() - 1 > maxCells_) text_.resize(layout().back().offset);
}

std::string readNameLetter(int lead, const std::function<int()>& nextKey) {
    std::string bytes(1, static_cast<char>(lead));
    for (std::size_t k = 1; k < utf8Length(static_cast<unsigned char>(lead)); ++k) {
        const int b = nextKey();
        // The key that breaks off the letter has been read and is lost.
        if ((b & 0xC0) != 0x80) return {};   // not a letter: nothing is typed
        bytes.push_back(static_cast<char>(b));
    }
    const std::vector<NameChar> chars = nameChars(bytes);
    return chars.size() == 1 && chars[0].utf8 ? bytes : std::string();
}

} // namespace vaprix
