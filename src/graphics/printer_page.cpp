/*
 * Maps dots to single bits of the page image. setDot and dot test the bounds first, because byteOf
 * and bitOf do not, and both must address the same dot.
 */
#include "graphics/printer_page.h"
#include <algorithm>

namespace vaprix {

PrinterPage::PrinterPage(int printer)
    : printer_(printer), surface_(printerSurface(printer).value_or(SurfaceSize{})), bytes_(kPageBytes, 0) {}

void PrinterPage::clear() { std::fill(bytes_.begin(), bytes_.end(), 0); }

// With maxY = 399, y = 389 gives q = 10, row 2 of band 1: byte 640 + x for column bytes, 640 + 160
// + x / 8 for row bytes.
std::size_t PrinterPage::byteOf(int x, int y) const {
    const int q = surface_.maxY - y;
    const std::size_t band = static_cast<std::size_t>(q / 8) * kBandBytes;
    if (columnBytes()) return band + static_cast<std::size_t>(x);
    return band + static_cast<std::size_t>(q % 8) * kRowBytes + static_cast<std::size_t>(x / 8);
}

std::uint8_t PrinterPage::bitOf(int x, int y) const {
    const int q = surface_.maxY - y;
    return static_cast<std::uint8_t>(0x80 >> (columnBytes() ? q % 8 : x % 8));
}

void PrinterPage::setDot(int x, int y) {
    if (!onPage(x, y)) return;
    bytes_[byteOf(x, y)] |= bitOf(x, y);
}

bool PrinterPage::dot(int x, int y) const {
    return onPage(x, y) && (bytes_[byteOf(x, y)] & bitOf(x, y)) != 0;
}

} // namespace vaprix
