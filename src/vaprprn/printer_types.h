#pragma once
// What the viewer knows of each printer type PR 1..8: which command language
// it speaks and where its dots land. The resolutions are those the commands
// name where they name one (ESC K single density, the ESC * density modes,
// the raster resolution commands); where a command names none, the 640 dots
// of a line span the 80 columns of text, 8 dots to a column.
#include "vaprprn/paper_units.h"
#include <string>

namespace vaprix::vaprprn {

enum class Language {
    EscColumns,        // PR 1-4: ESC K and ESC * column graphics, ESC A / ESC 3 line spacing
    PercentColumns,    // PR 5: ESC % 2 column graphics, ESC % 9 line spacing, ESC 8 / ESC 6
    RasterRows,        // PR 6, 7: ESC * t resolution, ESC * r start / end, ESC * b rows
    ControlSequences,  // PR 8: ESC [ sequences with the byte-counted raster header
};

inline constexpr int kFirstPrinter = 1;
inline constexpr int kLastPrinter = 8;

struct PrinterType {
    int number = 0;                 // PR
    Language language = Language::EscColumns;
    Ticks columnPitch = 0;          // ESC K (PR 1-4) or ESC % 2 (PR 5): between two dot columns
    Ticks pinPitch = 0;             // between the eight dot rows of a column band
    Ticks rasterPitch = 0;          // raster rows before a resolution command (PR 6, 7)
    // Where the print position lies in a text line: 0 = at the top of the
    // characters (the print head's top pin); the raster printers place text
    // on its baseline, this far below the top of the line.
    Ticks textBaseline = 0;
    const char* kind = "";          // for the help: "8-dot columns" or "raster rows"
};

// PR 1..8 (the caller has checked the number).
const PrinterType& printerType(int number);

// The column pitch of ESC * density mode m (0 60, 1 and 2 120, 3 240, 4 80,
// 5 72, 6 90 dots per inch); 0 for a mode the printers do not have.
Ticks escStarPitch(int mode);

// The help's table: one line per printer type with its commands and resolutions.
std::string printerTypeTable();

} // namespace vaprix::vaprprn
