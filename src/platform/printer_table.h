#pragma once
// The printer types, one row each: the diagram page (its dots, its byte
// layout and the sequences that send it), the strip chart's raster line, the
// report channel's initialisation, the name VAPRINST offers, and what
// vaprprn needs to read a printout back. VAPRIX, VAPRINST and vaprprn all
// read this table; the setting PR is a row's number.
#include <array>
#include <cstddef>
#include <span>
#include <string>
#include <string_view>

namespace vaprix {

enum class PageLayout {
    ColumnBytes,   // a byte is one dot column of a band, eight rows high, the top row in bit 7
    RowBytes,      // a byte is eight neighbouring dots of one row, the leftmost in bit 7
};

// The command language a printout is read back in (vaprprn).
enum class CommandLanguage {
    EscColumns,        // ESC K and ESC * column graphics, ESC A / ESC 3 line spacing, ESC @ reset
    PercentColumns,    // ESC % 2 column graphics, ESC % 9 line spacing, ESC 8 / ESC 6, 1Eh
    RasterRows,        // ESC * t resolution, ESC * r start / width / end, ESC * b rows
    ControlSequences,  // ESC [ sequences with the byte-counted raster header
};

// Sequences sent one after another; the empty ones send nothing.
struct Sequences {
    std::array<std::string_view, 6> parts{};
    void appendTo(std::string& out) const;
    std::string bytes() const;
};

// A raster header that counts the data bytes following it; the count is
// written in decimal between the two parts.
struct CountedHeader {
    std::string_view before{}, after{};
    bool given() const { return !before.empty(); }
    std::string bytes(std::size_t count) const;
};

// Between the bands of a column page and after a strip line of column bytes.
inline constexpr std::string_view kLineFeedReturn = "\x0A\x0D";
inline constexpr int kTextColumns = 80;   // the dots of a line span 80 text columns

struct PrinterType {
    int PR = 0;
    const char* name = "";                // VAPRINST's words for it

    // The diagram page: dotsWide x dotsHigh dots.
    int dotsWide = 0, dotsHigh = 0;
    PageLayout layout = PageLayout::ColumnBytes;
    Sequences reset{};                    // reset and preamble
    Sequences setUp{};                    // line spacing or raster start
    std::string_view graphicsCommand{};   // before each band or row of dots, on the page and on a strip line
    CountedHeader countedHeader{};        // once before all the rows
    Sequences finish{};
    int finishLineEnds = 0;               // LF CR after the finish

    // A strip line of report 10: the start, then the line's dots sent
    // stripRepeats times (a raster band as high as a text line), then the end.
    Sequences stripStart{};
    int stripRepeats = 1;
    Sequences stripEnd{};
    Sequences stripLastStep{};            // after the run's last line

    // Sent by the report channel before each printed report.
    Sequences initialisation{};

    // Reading a printout back: the language and where the dots land, in
    // dots per inch (0 where the language sets it or does not have it).
    CommandLanguage language = CommandLanguage::EscColumns;
    int columnsPerInch = 0;               // ESC K or ESC % 2 column graphics
    int pinsPerInch = 0;                  // the eight dot rows of a column band
    int rowsPerInch = 0;                  // raster rows before a resolution command
    int textBaselinePoints = 0;           // where text stands below the top of its line [1/72 inch]

    bool columnBytes() const { return layout == PageLayout::ColumnBytes; }
    // Bands of eight rows (column bytes) or single rows (row bytes) on the page.
    int pageLines() const { return columnBytes() ? dotsHigh / 8 : dotsHigh; }
    // The bytes of one band or row as sent.
    int lineBytes() const { return columnBytes() ? dotsWide : dotsWide / 8; }
    int dotsPerCharacter() const { return dotsWide / kTextColumns; }
};

// Every type, PR 1 upwards.
std::span<const PrinterType> printerTypes();
int printerTypeCount();
// The row of PR, nothing for a number that is no printer type.
const PrinterType* printerType(int PR);

} // namespace vaprix
