/*
 * Stores the dots in one of two memory layouts and hands them out as plain rows. byteOf alone
 * knows the layout, so setDot, dot and image work the same for both. Callers of byteOf must stay
 * within the surface, as it checks nothing.
 */
#include "graphics/screen_surface.h"
#include "graphics/device_surfaces.h"
#include <algorithm>

namespace vaprix {

namespace {
// Rounds up, so a width of 9 takes 2 bytes.
std::size_t rowBytes(int width) { return static_cast<std::size_t>(width + 7) / 8; }
}

ScreenSurface::ScreenSurface(int width, int height, Layout layout)
    : width_(width), height_(height), layout_(layout),
      memory_(layout == Layout::FourBanks ? 4 * kBankBytes : rowBytes(width) * static_cast<std::size_t>(height), 0) {}

ScreenSurface ScreenSurface::forAdapter(int adapter) {
    const SurfaceSize size = screenSurface(adapter).value_or(SurfaceSize{});
    return ScreenSurface(size.width(), size.height(), adapter == 2 ? Layout::FourBanks : Layout::Rows);
}

// The banks' bytes past 8000 are never used, so clearing them all is the same.
void ScreenSurface::clear() { std::fill(memory_.begin(), memory_.end(), 0); }

std::size_t ScreenSurface::byteOf(int x, int q) const {
    // Dot x = 17 in row 5 lies in bank 1, second row: 8192 + 80 + 2 = 8274, and its bit is 0x80 >>
    // 1.
    if (layout_ == Layout::FourBanks)
        return kBankBytes * static_cast<std::size_t>(q % 4) + 80 * static_cast<std::size_t>(q / 4) +
               static_cast<std::size_t>(x / 8);
    return rowBytes(width_) * static_cast<std::size_t>(q) + static_cast<std::size_t>(x / 8);
}

void ScreenSurface::setDot(int x, int q) {
    if (x < 0 || x >= width_ || q < 0 || q >= height_) return;
    memory_[byteOf(x, q)] |= static_cast<std::uint8_t>(0x80 >> (x % 8));
}

bool ScreenSurface::dot(int x, int q) const {
    if (x < 0 || x >= width_ || q < 0 || q >= height_) return false;
    return (memory_[byteOf(x, q)] & (0x80 >> (x % 8))) != 0;
}

ScreenImage ScreenSurface::image() const {
    ScreenImage img{width_, height_, {}};
    const std::size_t bytes = rowBytes(width_);
    img.rows.resize(bytes * static_cast<std::size_t>(height_));
    // Copies whole bytes; b * 8 is the leftmost dot of byte b, so byteOf finds that byte in either
    // layout.
    for (int q = 0; q < height_; ++q)
        for (std::size_t b = 0; b < bytes; ++b) img.rows[q * bytes + b] = memory_[byteOf(static_cast<int>(b) * 8, q)];
    return img;
}

} // namespace vaprix
