#pragma once
// One-bit pictures as PNG files (greyscale, bit depth 1, lit dots white).
#include <cstdint>
#include <string>
#include <vector>

namespace vaprix {

// rows: from the top, (width + 7) / 8 bytes each, bit 7 the leftmost dot,
// 1 = lit. Returns an empty text on success, else why the file was not written
// (a partly written file is removed).
std::string writeMonoPng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rows);

} // namespace vaprix
