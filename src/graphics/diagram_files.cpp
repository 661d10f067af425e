#include "graphics/diagram_files.h"
#include "platform/console.h"
#include "platform/png_writer.h"
#include <cstdio>
#include <filesystem>

namespace vaprix {

// The next number whose file does not exist yet, so that the diagrams of an
// earlier run in the same folder are kept.
std::string PngPresenter::nextName() {
    std::string dir = folder_.empty() ? std::string(".") : folder_;
    if (dir.back() != '/') dir += '/';
    for (;;) {
        char name[32];
        std::snprintf(name, sizeof name, "diagram-%04d.png", ++number_);
        std::error_code ec;
        if (!std::filesystem::exists(dir + name, ec)) return dir + name;
    }
}

void PngPresenter::show(const ScreenImage& image) {
    const std::string path = nextName();
    const std::string why = writeMonoPng(path, image.width, image.height, image.rows);
    lastFile_ = why.empty() ? path : std::string();
    console_.clearScreen();
    console_.writeLine(why.empty() ? "Diagram written to " + path : "Diagram not written to " + path + ": " + why);
    console_.flush();
}

} // namespace vaprix
