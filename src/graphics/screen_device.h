#pragma once
// The screen device: the one-bit surface of the configured adapter, shown
// by the presenter when the program waits for a key and when the device is
// closed.
#include "graphics/back_end.h"
#include "graphics/diagram_console.h"
#include "graphics/screen_presenter.h"
#include "graphics/screen_surface.h"
#include <optional>

namespace vaprix {

class ScreenDevice : public GraphicsBackEnd, public DiagramView {
public:
    explicit ScreenDevice(ScreenPresenter& presenter) : presenter_(presenter) {}

    void enter(int adapter) override;
    void clear() override;
    void setDot(int x, int y) override;
    // Adapter 2 draws with the layer's own line; the others stand for a
    // graphics library whose lines include their end point.
    void line(int x1, int y1, int x2, int y2, std::uint16_t pattern) override;
    void leave() override;
    void discard() override;

    bool diagramShown() const override { return surface_.has_value(); }
    void beforeKeyWait() override;
    void beforeKeyPoll() override;
    KeySource* diagramKeys() override { return presenter_.keySource(); }

    // the surface while the device is open
    const ScreenSurface* surface() const { return surface_ ? &*surface_ : nullptr; }

private:
    void present();

    ScreenPresenter& presenter_;
    std::optional<ScreenSurface> surface_;
    int adapter_ = 0;
    bool changed_ = false;   // drawn on since it was last shown
    bool unseen_ = false;    // drawn on since the live view last had it
};

} // namespace vaprix
