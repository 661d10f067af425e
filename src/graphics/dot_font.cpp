#include "graphics/dot_font.h"
#include "graphics/graphics_error.h"
#include "platform/files.h"
#include "platform/io_error.h"
#include <fstream>

namespace vaprix {

DotFont loadDotFont(const std::string& path) {
    const std::string file = resolvePath(path);
    std::ifstream in(file, std::ios::binary);
    if (!in) throw GraphicsFatal::fontMissing();
    FontTable table{};
    in.read(reinterpret_cast<char*>(table.data()), static_cast<std::streamsize>(table.size()));
    if (in.gcount() != static_cast<std::streamsize>(table.size()))
        throw IoError(100, file, "the font needs 2048 bytes");
    return DotFont(table);
}

} // namespace vaprix
