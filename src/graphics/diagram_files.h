#pragma once
// Presenting each screen diagram as a PNG file, diagram-0001.png, ... in a
// folder; the text screen names the file. A file that cannot be written is
// said on the screen (and the diagram waits for its key as any other); in a
// run nobody can answer it is the run-time error (IoError) naming the file.
#include "graphics/screen_presenter.h"
#include <string>

namespace vaprix {

class Console;

class PngPresenter : public ScreenPresenter {
public:
    // folder: where the files go ("" is the current directory)
    PngPresenter(Console& console, std::string folder) : console_(console), folder_(std::move(folder)) {}

    void open(int, int) override {}
    void show(const ScreenImage& image) override;
    void close() override {}

    // the file the last diagram went to ("" when none was written)
    const std::string& lastFile() const { return lastFile_; }

private:
    std::string nextName();

    Console& console_;
    std::string folder_;
    int number_ = 0;
    std::string lastFile_;
};

} // namespace vaprix
