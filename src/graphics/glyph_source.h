#pragma once
// The readable source of the dot font: each glyph is a line "= HH name"
// (HH its code page 437 code in hex) followed by eight lines of eight "."
// (blank) and "#" (inked) pixels, top row first. Lines starting with ";"
// and empty lines between glyphs are comments. Codes not given stay blank.
#include "graphics/dot_font.h"
#include <stdexcept>
#include <string>
#include <vector>

namespace vaprix {

struct GlyphSourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Throws GlyphSourceError naming the line of the first fault.
FontTable parseGlyphSource(const std::vector<std::string>& lines);

} // namespace vaprix
