#pragma once
// The dots of a sheet as the rectangles of ink that are drawn: the runs of
// neighbouring dots in each row, and the same runs in the rows below joined
// to them, so that a line across many rows (a raster printer sends every row
// on its own) is one rectangle and no viewer draws seams between the rows.
#include "vaprprn/printed_page.h"
#include <vector>

namespace vaprix::vaprprn {

struct InkArea {
    Ticks left = 0, top = 0, right = 0, bottom = 0;   // from the sheet's top-left corner
    bool operator==(const InkArea&) const = default;
};

// Only what lies on the sheet. Rows closer than an eighth of their pitch
// are joined as well: a dot of ink is wider than the pitch it is set at.
std::vector<InkArea> inkAreas(const PrintedPage& page);

} // namespace vaprix::vaprprn
