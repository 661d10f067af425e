#pragma once
// What a printer stream puts on paper, sheet by sheet: characters in their
// cells and blocks of dots, placed in ticks from the sheet's top-left corner.
// This is the whole result of reading a stream; the PDF and PNG writers only
// draw it.
#include "vaprprn/paper_units.h"
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace vaprix::vaprprn {

// One character of code page 437 in a cell one column wide and one sixth of
// an inch high; a character printed over another (CR without LF) is a second
// mark in the same cell.
struct PrintedText {
    Ticks x = 0;      // left edge of the cell
    Ticks y = 0;      // top of the cell
    std::uint8_t code = 0;
};

// Dots printed together: a band of eight rows from column bytes, a raster
// row, or a raster image. Dot (column c, row r) lies at left + c * pitchX,
// top + r * pitchY, one pitch wide and high.
struct DotBlock {
    Ticks left = 0, top = 0;
    Ticks pitchX = 0, pitchY = 0;
    int width = 0, height = 0;             // dots
    std::vector<std::uint8_t> bits;        // rows from the top, stride() bytes each, bit 7 leftmost

    std::size_t stride() const { return (static_cast<std::size_t>(width) + 7) / 8; }
    bool dot(int c, int r) const {
        return (bits[static_cast<std::size_t>(r) * stride() + static_cast<std::size_t>(c) / 8] & (0x80 >> (c % 8))) != 0;
    }
    void set(int c, int r) {
        bits[static_cast<std::size_t>(r) * stride() + static_cast<std::size_t>(c) / 8] |=
            static_cast<std::uint8_t>(0x80 >> (c % 8));
    }
};

struct PrintedPage {
    SheetSize sheet = kA4Sheet;
    std::vector<PrintedText> text;
    std::vector<DotBlock> dots;
};

// A stretch of the stream that was not understood: where it starts and what it was.
struct StreamWarning {
    std::size_t offset = 0;
    std::string what;
};

struct Rendering {
    std::vector<PrintedPage> pages;          // at least one
    std::vector<StreamWarning> warnings;     // the first kKeptWarnings of them
    std::size_t warningCount = 0;            // all of them
};

inline constexpr std::size_t kKeptWarnings = 100;

} // namespace vaprix::vaprprn
