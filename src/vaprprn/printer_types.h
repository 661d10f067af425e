#pragma once
// What the viewer reads from a row of the printer-type table: which command
// language the type speaks and where its dots land, in ticks. The
// resolutions are those the commands name where they name one (ESC K single
// density, the ESC * density modes, the raster resolution commands); where a
// command names none, the 640 dots of a line span the 80 columns of text, 8
// dots to a column.
#include "platform/printer_table.h"
#include "vaprprn/paper_units.h"
#include <string>

namespace vaprix::vaprprn {

// The row of PR (the caller has checked the number; std::out_of_range otherwise).
const PrinterType& viewedType(int PR);

// "PR n", as the warnings name the type.
std::string typeName(const PrinterType& type);

// Between two dot columns of ESC K or ESC % 2 column graphics.
Ticks columnPitch(const PrinterType& type);
// Between the eight dot rows of a column band.
Ticks pinPitch(const PrinterType& type);
// Between raster rows before a resolution command.
Ticks rasterPitch(const PrinterType& type);
// Where the print position lies in a text line: 0 = at the top of the
// characters (the print head's top pin); the raster printers place text on
// its baseline, this far below the top of the line.
Ticks textBaseline(const PrinterType& type);

// The column pitch of ESC * density mode m (0 60, 1 and 2 120, 3 240, 4 80,
// 5 72, 6 90 dots per inch); 0 for a mode the printers do not have.
Ticks escStarPitch(int mode);

// The help's table: one line per printer type with its commands and resolutions.
std::string printerTypeTable();
// The types that speak a language, as the help names them: "PR 1-4", "PR 5".
std::string typesSpeaking(CommandLanguage language);

} // namespace vaprix::vaprprn
