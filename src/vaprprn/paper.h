#pragma once
// The paper as a printer moves it: a print position that CR, LF, the text
// and the graphics move, sheets of continuous paper that a form feed ends,
// and what has been printed on each sheet. Positions are kept from the top
// of form of the sheet where the current form began, so a form longer than a
// sheet runs on over the perforation as it would on the printer.
#include "vaprprn/printed_page.h"
#include <cstdint>
#include <vector>

namespace vaprix::vaprprn {

// More sheets than any run of VAPRIX prints; a stream that runs on past them
// is cut there.
inline constexpr std::size_t kMaxSheets = 10000;

class Paper {
public:
    // textBaseline: where the print position lies below the top of a text
    // line (0: at its top).
    explicit Paper(Ticks textBaseline = 0);

    Ticks x() const { return x_; }   // from the left margin
    Ticks y() const { return y_; }   // from the top of form of the form's first sheet
    Ticks lineSpacing() const { return lineSpacing_; }

    void setLineSpacing(Ticks spacing) { lineSpacing_ = spacing; }
    void carriageReturn() { x_ = 0; }
    void lineFeed() { y_ += lineSpacing_; }
    void moveRight(Ticks dx) { x_ += dx; }
    void moveDown(Ticks dy) { y_ += dy; }
    // Ejects the sheet of the current line (even when nothing is printed on
    // it) and starts the next form at the top of the next sheet.
    void formFeed();

    // The character at the print position, which then moves one column on.
    void printCharacter(std::uint8_t code);
    // Dots whose left and top are given like the print position (from the
    // left margin, from the top of form); rows that run past the end of a
    // sheet go on the next one.
    void printDots(DotBlock block);

    // True once something was to land past the last sheet there may be.
    bool full() const { return full_; }
    // The sheets printed or ejected, at least one.
    std::vector<PrintedPage> takeSheets();

private:
    // The sheet at a distance from the top of form, and the distance from its top edge.
    PrintedPage* sheetAt(Ticks fromTopOfForm, Ticks& onSheet);
    std::size_t sheetIndexOf(Ticks fromTopOfForm) const;

    Ticks textBaseline_;
    Ticks x_ = 0;
    Ticks y_;
    Ticks lineSpacing_ = kSixLinesPerInch;
    std::size_t formSheet_ = 0;      // the sheet the current form began on
    std::size_t ejected_ = 0;        // sheets that form feeds have ejected
    bool full_ = false;
    std::vector<PrintedPage> sheets_;
};

} // namespace vaprix::vaprprn
