#pragma once
// The paper as a printer moves it: a print position that CR, LF, the text
// and the graphics move, sheets of continuous paper that a form feed ends,
// and what has been printed on each sheet. Positions are kept from the top
// of form of the sheet where the current form began, so a form longer than a
// sheet runs on over the perforation as it would on the printer.
#include "vaprprn/printed_page.h"
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace vaprix::vaprprn {

// More sheets than any run of VAPRIX prints; a stream that runs on past them
// is cut there.
inline constexpr std::size_t kMaxSheets = 10000;

// What the sheets may hold, counted in the memory their characters and dots
// take. VAPRIX's fullest sheet (two diagram pages of raster rows, or a page
// of the strip chart with its labels printed over each other) takes about
// 110 kB and a run of all ten reports under 1 MB; what a stream prints on a
// sheet past its share, or past the share of all sheets, is left out.
struct PaperLimits {
    std::size_t onASheet = std::size_t{1} << 20;
    std::size_t onAllSheets = std::size_t{256} << 20;
};

class Paper {
public:
    // textBaseline: where the print position lies below the top of a text
    // line (0: at its top).
    explicit Paper(Ticks textBaseline = 0, SheetSize sheet = kA4Sheet, PaperLimits limits = {});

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

    // The character at the print position, which then moves one column on;
    // past the sheet's right edge it is not kept.
    void printCharacter(std::uint8_t code);
    // Dots whose left and top are given like the print position (from the
    // left margin, from the top of form); rows that run past the end of a
    // sheet go on the next one, columns past its right edge are not kept.
    void printDots(DotBlock block);

    // True once something was to land past the last sheet there may be, or
    // the sheets hold all they may; why() says which.
    bool full() const { return full_; }
    const std::string& why() const { return why_; }
    // Once for each sheet that could take no more of what was printed on
    // it: what was left out, to be told with the place in the stream; empty
    // when there is nothing new to tell.
    std::string takeNotice() { return std::exchange(notice_, {}); }
    // The sheets printed or ejected, at least one.
    std::vector<PrintedPage> takeSheets();

private:
    // The sheet at a distance from the top of form, and the distance from its top edge.
    PrintedPage* sheetAt(Ticks fromTopOfForm, Ticks& onSheet, std::size_t& index);
    std::size_t sheetIndexOf(Ticks fromTopOfForm) const;
    // Counts what sheet `index` is to keep; false when it may not.
    bool keep(std::size_t index, std::size_t bytes);
    void storeDots(DotBlock block);

    Ticks textBaseline_;
    SheetSize sheet_;
    PaperLimits limits_;
    Ticks x_ = 0;
    Ticks y_;
    Ticks lineSpacing_ = kSixLinesPerInch;
    std::size_t formSheet_ = 0;      // the sheet the current form began on
    std::size_t ejected_ = 0;        // sheets that form feeds have ejected
    bool full_ = false;
    std::string why_;
    std::string notice_;
    std::size_t kept_ = 0;                // on all sheets
    std::vector<std::size_t> sheetKept_;  // on each; a sheet that is full is told once
    std::vector<bool> sheetFullTold_;
    std::vector<PrintedPage> sheets_;
};

} // namespace vaprix::vaprprn
