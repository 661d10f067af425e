#pragma once
// Reading a PNG back as a grid of lit and dark dots (any colour type: a dot
// is lit when its grey value is above half).
#include <cstdint>
#include <string>
#include <vector>

namespace vaprix {

struct MonoPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> lit;   // width * height, row by row from the top, 1 = lit
    bool dot(int x, int q) const { return lit[static_cast<std::size_t>(q) * width + x] != 0; }
};

// Returns false with the reason in `why` when the file is no readable PNG.
bool readMonoPng(const std::string& path, MonoPicture& picture, std::string& why);

} // namespace vaprix
