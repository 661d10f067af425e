#pragma once
// The two ways the graphics devices end the program: the font file cannot be
// opened, or the screen cannot enter graphics (the window does not open).
// Raised as an exception; main shows the line, waits for Enter where asked,
// and exits with the status. Nothing deep in the drawing code calls exit.
#include <stdexcept>
#include <string>

namespace vaprix {

class Console;

class GraphicsFatal : public std::runtime_error {
public:
    GraphicsFatal(const std::string& line, bool waitForEnter)
        : std::runtime_error(line), waitForEnter_(waitForEnter) {}
    bool waitForEnter() const { return waitForEnter_; }
    int exitStatus() const { return 1; }

    static GraphicsFatal fontMissing() { return GraphicsFatal("error in reading fonts", false); }
    static GraphicsFatal cannotEnter(const std::string& libraryMessage) {
        return GraphicsFatal("Graphics error: " + libraryMessage, true);
    }

private:
    bool waitForEnter_;
};

// What main does with it: the line on the screen, the wait for Enter (one
// line read from the keyboard) when asked for; returns the exit status.
int reportGraphicsFatal(Console& console, const GraphicsFatal& error);

} // namespace vaprix
