/*
 * Stores dots in the byte order the printer type expects, with byteOf and bitOf locating each one
 * for both setDot and dot.
 */
#include "graphics/printer_page.h"
#include <algorithm>
#include <stdexcept>
#include <string>

namespace vaprix {

namespace {
const PrinterType* typeOf(int printer) {
    const PrinterType* type = printerType(printer);
    if (!type) throw std::out_of_range("no printer type " + std::to_string(printer));
    return type;
}
} // namespace

// type_ is initialised first, so an unknown printer throws before the surface is dereferenced.
PrinterPage::PrinterPage(int printer)
    : type_(typeOf(printer)), surface_(*printerSurface(printer)), bytes_(kPageBytes, 0) {}

void PrinterPage::clear() { std::fill(bytes_.begin(), bytes_.end(), 0); }

std::size_t PrinterPage::lineStart(std::size_t n) const {
    if (columnBytes()) return n * kBandBytes;
    return (n / 8) * kBandBytes + (n % 8) * kRowBytes;
}

// For x = 13 in row q = 10 from the top, column bytes give 640 + 13 = 653 with bit 20h; row bytes
// give 640 + 160 + 1 = 801 with bit 04h.
std::size_t PrinterPage::byteOf(int x, int y) const {
    const auto q = static_cast<std::size_t>(surface_.maxY - y);
    if (columnBytes()) return lineStart(q / 8) + static_cast<std::size_t>(x);
    return lineStart(q) + static_cast<std::size_t>(x / 8);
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
