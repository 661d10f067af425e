#pragma once
// What every diagram of a run shares: the device chosen by the report's
// flags, the page frame and the text settings, the title labels, the ending
// with its key wait, and the note of a diagram that cannot be drawn.
#include "diagrams/diagram_context.h"

#include <functional>
#include <string>
#include <string_view>

namespace vaprix {

// A world window: x from x1 to x2, y from y1 to y2.
struct WorldWindow {
    double x1, x2, y1, y2;
};

// The printer page when the report's printer flag is set, otherwise the
// screen; opened with pen 1, the window, its frame, align 2 and size 1.
// False when the device has no surface for the settings (the drawing layer
// has said so); the report's note ending has then been made.
bool openDiagram(DiagramContext& context, int report, const WorldWindow& window);

// Shown on the screen alone, the diagram stays until a key is pressed;
// then the device is closed, the text screen cleared and the printed
// diagram's page rule applied.
void finishDiagram(DiagramContext& context, int report);

// A diagram with no width or no height cannot be mapped onto a device: the
// layers must have a thickness (reports 5, 6, 8, 10) and the run a length
// in days (8, 9). Otherwise the report draws nothing and says so once a run
// on the screen, waiting there as its diagram would.
bool diagramDrawable(DiagramContext& context, int report, const DiagramRun& run);

// Once a run per report: the text on a screen line of its own (nothing for
// an empty text), and the key wait of a report shown on the screen alone.
void noteOnce(DiagramContext& context, int report, std::string_view text);

// Message n cut to 20 characters in the table, so that what follows starts
// in the 21st column, followed by the text.
std::string labelled(MessageTable& messages, int n, std::string_view text);

// A whole number right-aligned in `width` columns (a longer one in full).
std::string whole(long long value, int width);

// The two scales of a pressure diagram `width` wide and `P` high: pascals
// on the left (labels every 500 Pa, small ticks every 100), degrees on the
// right at the saturation pressure `psat` of each degree, and their captions
// above them.
void drawPressureTemperatureScales(GraphicsLayer& g, double width, double P,
                                   const std::function<double(double)>& psat);

// The layers' total thickness T [m] and the run's length D [days].
double thickness(const DiagramRun& run);
double runDays(const DiagramRun& run);

// The tick spacing of the day axes: a fiftieth of the power of ten above
// the run's length (10^(trunc(log10 D) + 1) / 50).
double dayTickSpacing(double days);

} // namespace vaprix
