/*
 * Connects both back ends to one drawing layer and keeps the screen attached to the console.
 */
#include "graphics/graphics_devices.h"

namespace vaprix {

GraphicsDevices::GraphicsDevices(const Settings& settings, DiagramKeyConsole& console, PrinterPort& printer,
                                 std::string fontPath, std::unique_ptr<ScreenPresenter> presenter)
    : console_(console), presenter_(std::move(presenter)), screen_(*presenter_), printer_(printer),
      layer_(settings, screen_, printer_, console, std::move(fontPath)) {
    console_.attach(&screen_);
}

// Detaches before the members are destroyed, while screen_ still exists.
GraphicsDevices::~GraphicsDevices() { console_.attach(nullptr); }

} // namespace vaprix
