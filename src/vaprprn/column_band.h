#pragma once
// A line of column graphics as the print head fires it: one byte per dot
// column, its eight bits the band's eight rows, the top row in bit 7.
#include "vaprprn/stream_session.h"
#include <string_view>

namespace vaprix::vaprprn {

// Prints the columns at the print position (the band's top row level with
// the top of the text line) and moves the position past them.
void printColumnBand(StreamSession& s, std::string_view columns, Ticks columnPitch);

} // namespace vaprix::vaprprn
