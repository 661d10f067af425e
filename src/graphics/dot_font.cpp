#include "graphics/dot_font.h"
#include "graphics/graphics_error.h"
#include "platform/files.h"
#include "platform/io_error.h"

#include <algorithm>

namespace vaprix {

DotFont loadDotFont(const std::string& path) {
    const std::string file = resolvePath(path);
    std::vector<std::uint8_t> bytes;
    try {
        bytes = readFileStart(file, kFontRecordBytes);
    } catch (const IoError& e) {
        // A font that is not there ends the graphics; one that is there but
        // cannot be read (a FIFO, a device, no permission) is a file error.
        if (e.code() == 2 || e.code() == 3) throw GraphicsFatal::fontMissing();
        throw;
    }
    if (bytes.size() != kFontRecordBytes) throw IoError(100, file, "the font needs 2048 bytes");
    FontTable table{};
    std::copy(bytes.begin(), bytes.end(), table.begin());
    return DotFont(table);
}

} // namespace vaprix
