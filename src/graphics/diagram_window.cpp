/*
 * Shows the diagram surface in a window, or passes the work to the fallback presenter once the
 * window has failed to open. open settles which of the two serves, and the later calls follow its
 * failed_ flag. show and update both end in showNow, whose timestamp wantsUpdate compares with the
 * clock to limit redraws.
 */
#include "graphics/diagram_window.h"
#include "graphics/graphics_error.h"
#include "platform/console.h"
#include <chrono>

namespace vaprix {

namespace {
// A live view is redrawn at most this often while a run draws into it.
constexpr unsigned long kUpdateMilliseconds = 50;

unsigned long nowMilliseconds() {
    using namespace std::chrono;
    return static_cast<unsigned long>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}
} // namespace

void WindowPresenter::open(int width, int height) {
    // failed_ is never cleared, so later opens go straight to the fallback.
    if (!failed_) {
        const std::string why = window_.open("VAPRIX", width, height);
        if (why.empty()) return;
        if (!fallback_) throw GraphicsFatal::cannotEnter(why);
        failed_ = true;
    }
    fallback_->open(width, height);
}

void WindowPresenter::show(const ScreenImage& image) {
    if (failed_) return fallback_->show(image);
    showNow(image);
    // Only show announces the window; update leaves the text screen alone during live redraws.
    if (console_) {
        console_->clearScreen();
        console_->writeLine("Diagram shown in the graphics window");
        console_->flush();
    }
}

void WindowPresenter::showNow(const ScreenImage& image) {
    window_.show(image.rows);
    lastUpdate_ = nowMilliseconds();
}

bool WindowPresenter::wantsUpdate() {
    if (failed_) return fallback_->wantsUpdate();
    return nowMilliseconds() - lastUpdate_ >= kUpdateMilliseconds;
}

void WindowPresenter::update(const ScreenImage& image) {
    if (failed_) return fallback_->update(image);
    showNow(image);
}

void WindowPresenter::close() {
    if (failed_) return fallback_->close();
    window_.hide();
}

KeySource* WindowPresenter::keySource() {
    if (failed_) return fallback_->keySource();
    return this;
}

} // namespace vaprix
