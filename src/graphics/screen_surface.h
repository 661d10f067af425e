#pragma once
// The one-bit screen surface of an adapter, one bit per dot, 1 = lit, bit 7
// the leftmost of its eight dots. Adapter 2 keeps the PC's display-memory
// layout: the 400 rows interleaved over four banks of 2000h bytes (row q in
// bank q mod 4 at row q div 4, 80 bytes a row); the others plain rows.
#include <cstddef>
#include <cstdint>
#include <vector>

namespace vaprix {

// A picture ready to be shown: plain rows from the top, (width + 7) / 8
// bytes each, bit 7 the leftmost dot, 1 = lit.
struct ScreenImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rows;
    std::size_t rowBytes() const { return static_cast<std::size_t>(width + 7) / 8; }
    bool lit(int x, int q) const { return (rows[q * rowBytes() + x / 8] & (0x80 >> (x % 8))) != 0; }
};

class ScreenSurface {
public:
    enum class Layout { Rows, FourBanks };
    static constexpr std::size_t kBankBytes = 0x2000;

    ScreenSurface(int width, int height, Layout layout);
    // the surface of adapter 1..4
    static ScreenSurface forAdapter(int adapter);

    int width() const { return width_; }
    int height() const { return height_; }
    Layout layout() const { return layout_; }

    void clear();
    // Screen row q counts from the top; dots off the surface are discarded.
    void setDot(int x, int q);
    bool dot(int x, int q) const;
    std::size_t byteOf(int x, int q) const;

    const std::vector<std::uint8_t>& memory() const { return memory_; }
    ScreenImage image() const;

private:
    int width_, height_;
    Layout layout_;
    std::vector<std::uint8_t> memory_;
};

} // namespace vaprix
