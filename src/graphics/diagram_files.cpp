#include "graphics/diagram_files.h"
#include "platform/console.h"
#include "platform/io_error.h"
#include "platform/png_writer.h"
#include "ui/text_helpers.h"
#include <cstdio>
#include <filesystem>
#include <vector>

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
    lastFile_.clear();
    std::vector<std::string> said;
    try {
        writeMonoPng(path, image.width, image.height, image.rows);
        lastFile_ = path;
        said.push_back("Diagram written to " + path);
    } catch (const IoError& e) {
        // Nobody reads the screen of this run: the run-time error, naming
        // the file and why, as for a printer that is not ready.
        if (!console_.answerable()) throw;
        const std::string reason = IoError::codeText(e.code());
        said.push_back("Diagram not written to " + path + ": " + reason);
        if (said.back().size() > static_cast<std::size_t>(kScreenColumns)) {
            // whole, the file on lines of its own
            said = {"Diagram not written (" + reason + "):"};
            for (std::string_view part : brokenLines(path, kScreenColumns)) said.emplace_back(part);
        }
    }
    console_.clearScreen();
    for (const std::string& line : said) console_.writeLine(line);
    console_.flush();
}

} // namespace vaprix
