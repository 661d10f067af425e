/*
 * Turns a device setting into the greatest coordinates of its dot grid, so {639, 199} means 640 by
 * 200 dots; callers must test for an empty result before using it.
 */
#include "graphics/device_surfaces.h"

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
    switch (printer) {
    case 1: case 5: case 6: case 7: case 8: return SurfaceSize{639, 399};
    case 2: case 3: case 4: return SurfaceSize{479, 303};
    default: return std::nullopt;
    }
}

} // namespace vaprix
