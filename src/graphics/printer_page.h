#pragma once
// The printer's page image: 32000 bytes in 50 bands of 640 bytes, band b
// covering page rows 8b..8b+7 from the top. The printer type's layout says
// what a byte holds: column bytes (eight rows of one column, top row in
// bit 7) or row bytes (eight rows of 80 bytes per band, leftmost dot in bit 7).
#include "graphics/device_surfaces.h"
#include "platform/printer_table.h"
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vaprix {

inline constexpr std::size_t kPageBytes = 32000;
inline constexpr std::size_t kBandBytes = 640;
inline constexpr std::size_t kPageBands = 50;
inline constexpr std::size_t kRowBytes = 80;

class PrinterPage {
public:
    // printer: a PR of the printer-type table; std::out_of_range for another
    explicit PrinterPage(int printer);

    int printer() const { return type_->PR; }
    const PrinterType& type() const { return *type_; }
    const SurfaceSize& surface() const { return surface_; }
    bool columnBytes() const { return type_->columnBytes(); }

    void clear();
    // Device coordinates, y = 0 at the bottom; dots off the page are discarded.
    void setDot(int x, int y);
    bool dot(int x, int y) const;
    // Where the dot (x, y) lives: its byte and the bit value within it.
    std::size_t byteOf(int x, int y) const;
    // Where band n (column bytes) or row n (row bytes), counted from the top, starts.
    std::size_t lineStart(std::size_t n) const;
    std::uint8_t bitOf(int x, int y) const;

    std::vector<std::uint8_t>& bytes() { return bytes_; }
    const std::vector<std::uint8_t>& bytes() const { return bytes_; }

private:
    bool onPage(int x, int y) const { return x >= 0 && x <= surface_.maxX && y >= 0 && y <= surface_.maxY; }

    const PrinterType* type_;
    SurfaceSize surface_;
    std::vector<std::uint8_t> bytes_;
};

} // namespace vaprix
