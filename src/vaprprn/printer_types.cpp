/*
 * Holds one fixed row of data per printer type and the two conversions around it. Resolutions are
 * written in dots per inch, stored as distances in ticks, and turned back into dots per inch only
 * for the help text. The help table is built from the same rows that are handed out by number, so
 * its figures for ESC K, ESC % 2 and the raster rows follow a change of the data, while the other
 * wording is fixed text.
 */
#include "vaprprn/printer_types.h"

#include <array>
#include <cstdio>

namespace vaprix::vaprprn {

namespace {

constexpr Ticks dpi(long n) { return pitchOf(n); }

// PR 3 and 5 set their bands 29/216 and 19/144 inch apart: the nearest steps
// to eight rows of 1/60 inch, the pin pitch of their column graphics.
constexpr std::array<PrinterType, 8> kTypes{{
    {1, Language::EscColumns, dpi(80), dpi(72), 0, 0, "8-dot columns"},
    {2, Language::EscColumns, dpi(60), dpi(72), 0, 0, "8-dot columns"},
    {3, Language::EscColumns, dpi(60), dpi(60), 0, 0, "8-dot columns"},
    {4, Language::EscColumns, dpi(60), dpi(72), 0, 0, "8-dot columns"},
    {5, Language::PercentColumns, dpi(80), dpi(60), 0, 0, "8-dot columns"},
    {6, Language::RasterRows, 0, 0, dpi(75), kTicksPerInch / 8, "raster rows"},
    {7, Language::RasterRows, 0, 0, dpi(80), kTicksPerInch / 8, "raster rows"},
    {8, Language::ControlSequences, 0, 0, 0, 0, "raster rows"},
}};

// A type leaves the pitches it does not use at 0; the test keeps those from dividing by zero.
long perInch(Ticks pitch) { return pitch > 0 ? static_cast<long>(kTicksPerInch / pitch) : 0; }

} // namespace

// The row is found by position, so kTypes must stay in the order of PR 1 to 8. Number 0 wraps to a
// huge index and, like 9, makes at() throw std::out_of_range. The reference is to static data and
// stays valid for the whole run.
const PrinterType& printerType(int number) { return kTypes.at(static_cast<std::size_t>(number - 1)); }

std::string printerTypeTable() {
    std::string out;
    char line[160];
    for (const PrinterType& t : kTypes) {
        switch (t.language) {
        case Language::EscColumns:
            std::snprintf(line, sizeof line, "%sESC K %ld x %ld dpi", t.number == 2 ? "ESC * 5 72 x 72 dpi, " : "",
                          perInch(t.columnPitch), perInch(t.pinPitch));
            break;
        case Language::PercentColumns:
            std::snprintf(line, sizeof line, "ESC %% 2 %ld x %ld dpi", perInch(t.columnPitch), perInch(t.pinPitch));
            break;
        case Language::RasterRows:
            std::snprintf(line, sizeof line, "ESC * b at %ld dpi until ESC * t sets it%s", perInch(t.rasterPitch),
                          t.number == 6 ? " (VAPRIX: 100)" : "");
            break;
        case Language::ControlSequences:
            std::snprintf(line, sizeof line, "ESC [ ... . r at the header's resolution (VAPRIX: 100)");
            break;
        }
        // The dots text is copied out first because the next snprintf writes into the same buffer,
        // and its source and target must not overlap.
        const std::string dots = line;
        std::snprintf(line, sizeof line, "  PR %d  %-13s  %s\n", t.number, t.kind, dots.c_str());
        out += line;
    }
    return out;
}

Ticks escStarPitch(int mode) {
    // ESC * m: the density of mode m across; the rows keep the pin pitch.
    switch (mode) {
    case 0: return dpi(60);
    case 1: case 2: return dpi(120);
    case 3: return dpi(240);
    case 4: return dpi(80);
    case 5: return dpi(72);
    case 6: return dpi(90);
    // No real density has a pitch of 0, so a caller can use it as the sign of an unknown mode.
    default: return 0;
    }
}

} // namespace vaprix::vaprprn
