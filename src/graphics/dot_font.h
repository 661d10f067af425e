#pragma once
// The 8 x 8 dot font: 256 glyphs in code page 437 order, 8 bytes each.
// Byte r of a glyph is pixel row r (row 0 at the top); bit 7 is the leftmost
// pixel, a set bit an inked pixel.
#include <array>
#include <cstdint>
#include <string>

namespace vaprix {

inline constexpr std::size_t kGlyphCount = 256;
inline constexpr std::size_t kGlyphBytes = 8;
inline constexpr std::size_t kFontRecordBytes = kGlyphCount * kGlyphBytes;   // 2048

using FontTable = std::array<std::uint8_t, kFontRecordBytes>;

class DotFont {
public:
    DotFont() { table_.fill(0); }
    explicit DotFont(const FontTable& table) : table_(table) {}
    // row r (0..7) of the glyph of character code c
    std::uint8_t row(unsigned char c, int r) const { return table_[kGlyphBytes * c + r]; }
    const FontTable& table() const { return table_; }

private:
    FontTable table_;
};

// Reads the first 2048-byte record of the font file (its name matched
// without regard to case); bytes beyond it are neither read nor looked at.
// Throws GraphicsFatal::fontMissing() when there is no such file, IoError 5
// for one that cannot be opened or is not an ordinary file (a FIFO is never
// opened, so loading cannot block on one), and IoError 100 (read error) when
// it is shorter than one record.
DotFont loadDotFont(const std::string& path);

} // namespace vaprix
