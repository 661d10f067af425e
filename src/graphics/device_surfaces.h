#pragma once
// The dot grid of each device, chosen from the adapter setting AD (screen)
// and the printer setting PR (printer page) each time a device is opened.
#include <optional>

namespace vaprix {

// Graphics device codes; the report channel numbers its own outputs 0 and 1.
inline constexpr int kGraphicsScreen = 1;
inline constexpr int kGraphicsPrinter = 2;

// Greatest device coordinates: the surface is 0..maxX x 0..maxY dots.
struct SurfaceSize {
    int maxX = 0;
    int maxY = 0;
    int width() const { return maxX + 1; }
    int height() const { return maxY + 1; }
};

// Nothing for a setting outside 1..4 (adapters) or the printer-type table.
std::optional<SurfaceSize> screenSurface(int adapter);
std::optional<SurfaceSize> printerSurface(int printer);

} // namespace vaprix
