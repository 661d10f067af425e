/*
 * Turns column bytes into a block eight dots high, hands it to the paper and steps right past it.
 */
#include "vaprprn/column_band.h"

namespace vaprix::vaprprn {

void printColumnBand(StreamSession& s, std::string_view columns, Ticks columnPitch) {
    Paper& paper = s.paper();
    DotBlock band;
    band.left = paper.x();
    band.top = paper.y();
    band.pitchX = columnPitch;
    band.pitchY = pinPitch(s.type());
    band.width = static_cast<int>(columns.size());
    band.height = 8;
    band.bits.assign(band.stride() * 8, 0);
    for (int c = 0; c < band.width; ++c) {
        const auto column = static_cast<std::uint8_t>(columns[static_cast<std::size_t>(c)]);
        // 0x81 sets rows 0 and 7, the top and bottom dots.
        for (int r = 0; r < 8; ++r)
            if (column & (0x80 >> r)) band.set(c, r);
    }
    paper.printDots(std::move(band));
    // Counted from columns, since band has been moved from.
    paper.moveRight(columnPitch * static_cast<Ticks>(columns.size()));
}

} // namespace vaprix::vaprprn
