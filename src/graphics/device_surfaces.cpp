/*
 * Looks up a device's greatest dot coordinates: the screen's from fixed cases, the printer's from
 * its type entry.
 */
#include "graphics/device_surfaces.h"
#include "platform/printer_table.h"

namespace vaprix {

std::optional<SurfaceSize> screenSurface(int adapter) {
    switch (adapter) {
    case 1: return SurfaceSize{639, 199};
    case 2:
    case 3: return SurfaceSize{639, 399};
    case 4: return SurfaceSize{719, 347};
    default: return std::nullopt;
    }
}

std::optional<SurfaceSize> printerSurface(int printer) {
    const PrinterType* type = printerType(printer);
    if (!type) return std::nullopt;
    // Dot counts become greatest coordinates: 960 dots wide gives maxX 959.
    return SurfaceSize{type->dotsWide - 1, type->dotsHigh - 1};
}

} // namespace vaprix
