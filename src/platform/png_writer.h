#pragma once
// One-bit pictures as PNG files (greyscale, bit depth 1, lit dots white).
#include <cstdint>
#include <string>
#include <vector>

namespace vaprix {

// rows: from the top, (width + 7) / 8 bytes each, bit 7 the leftmost dot,
// 1 = lit. The file appears only when it is complete, as any saved file does
// (a file of that name is replaced). Throws IoError naming the file: 3 path
// not found (a missing folder, or a file where the folder should be), 5
// access denied, 101 write error.
void writeMonoPng(const std::string& path, int width, int height, const std::vector<std::uint8_t>& rows);

} // namespace vaprix
