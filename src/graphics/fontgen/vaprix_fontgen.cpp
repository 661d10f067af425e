// Build tool: turns the readable glyph source into the 2048-byte font file.
//   vaprix_fontgen data/8x8.glyphs out/8x8.fon
#include "graphics/glyph_source.h"
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

int main(int argc, char** argv) {
    // Exit status 2 means wrong usage, 1 a file or glyph fault, 0 success.
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s GLYPH-SOURCE FONT-FILE\n", argv[0]);
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "%s: cannot be read\n", argv[1]);
        return 1;
    }
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    try {
        // Parsing comes before the output is opened, so a faulty source leaves an existing font
        // file untouched.
        const vaprix::FontTable table = vaprix::parseGlyphSource(lines);
        // Binary mode keeps a byte of value 10 from being expanded to two on some platforms.
        std::ofstream out(argv[2], std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(table.data()), static_cast<std::streamsize>(table.size()));
        // Closing flushes the buffer, so the test below also catches a late write failure.
        out.close();
        if (!out) {
            std::fprintf(stderr, "%s: cannot be written\n", argv[2]);
            return 1;
        }
    } catch (const vaprix::GlyphSourceError& e) {
        std::fprintf(stderr, "%s: %s\n", argv[1], e.what());
        return 1;
    }
    return 0;
}
