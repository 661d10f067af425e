#pragma once
// Report 10, printed only: the run as a strip chart down the paper, one
// raster line per step. The construction's thickness runs across a fixed
// strip of the line; layer boundaries are strokes, wet sub-layers shaded
// (every second column, every column above WC) and interfaces holding
// condensate marked. Left of the strip each line carries its year, period,
// step and elapsed days, printed first and overprinted by the raster line.
// It builds its lines itself and writes them through the report channel.
#include "diagrams/diagram_context.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace vaprix {

// The line of a printer type: how many bytes, where the strip starts and
// how wide it is in dots, and the dots of one text character.
struct StripGeometry {
    int lineBytes;
    int margin;
    int width;
    int dotsPerCharacter;
    bool columnBytes;   // a byte is one dot column, 8 rows high (else 8 dots of a row)
};

// Nothing for a number that is no printer type.
std::optional<StripGeometry> stripGeometry(int printer);

// The raster line of the current state.
std::vector<std::uint8_t> buildStripLine(const StripGeometry& geometry, const DiagramRun& run);

// The heading's layer-name lines: the names placed over the strip at their
// layers' left faces, pulled left to end in column 79, a name that would
// touch the one before it starting a new line at its own column.
std::vector<std::string> stripLayerNameLines(const Construction& construction, const StripGeometry& geometry);

// Year 0 is the heading call before the first step (the initial state).
void printStripLine(DiagramContext& context, const DiagramRun& run, int year, int period, int step,
                    double days);

} // namespace vaprix
