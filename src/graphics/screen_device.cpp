/*
 * Draws into a surface that exists from enter until leave or discard. Drawing sets both flags and
 * present clears both, while a live update during polling clears only unseen_, so the next key
 * wait still shows the picture.
 */
#include "graphics/screen_device.h"

namespace vaprix {

void ScreenDevice::enter(int adapter) {
    ScreenSurface surface = ScreenSurface::forAdapter(adapter);
    // Opened before surface_ is filled: if this throws on first entry, the device stays closed and
    // drawing does nothing.
    presenter_.open(surface.width(), surface.height());
    surface_.emplace(std::move(surface));
    adapter_ = adapter;
    changed_ = unseen_ = true;
}

void ScreenDevice::clear() {
    if (!surface_) return;
    surface_->clear();
    changed_ = unseen_ = true;
}

void ScreenDevice::setDot(int x, int y) {
    if (!surface_) return;
    // Surface rows count from the top: with height 400, y = 0 lands in row 399.
    surface_->setDot(x, surface_->height() - 1 - y);
    changed_ = unseen_ = true;
}

void ScreenDevice::line(int x1, int y1, int x2, int y2, std::uint16_t pattern) {
    const LineEnd end = adapter_ == 2 ? LineEnd::Open : LineEnd::Closed;
    drawSoftwareLine(x1, y1, x2, y2, pattern, [this](int x, int y) { setDot(x, y); }, end);
}

void ScreenDevice::present() {
    presenter_.show(surface_->image());
    changed_ = unseen_ = false;
}

void ScreenDevice::beforeKeyWait() {
    if (surface_ && changed_) present();
}

void ScreenDevice::beforeKeyPoll() {
    if (!surface_ || !unseen_ || !presenter_.wantsUpdate()) return;
    presenter_.update(surface_->image());
    unseen_ = false;
}

void ScreenDevice::leave() {
    if (!surface_) return;
    if (changed_) present();
    surface_.reset();
    presenter_.close();
}

// Closes without showing what was drawn last.
void ScreenDevice::discard() {
    if (!surface_) return;
    surface_.reset();
    presenter_.close();
}

} // namespace vaprix
