#pragma once
// Presenting the screen surface in a window; keys pressed in the window are
// keys of the program while the diagram is shown.
#include "graphics/screen_presenter.h"
#include "platform/sdl_window.h"
#include <memory>
#include <string>

namespace vaprix {

class Console;

class WindowPresenter : public ScreenPresenter, private KeySource {
public:
    // console: where the text screen says that the diagram is in the window.
    // fallback: used from the first failure on when the window was chosen
    // for want of a setting; with none, a window that cannot open is fatal.
    // library: the graphics library the window loads.
    explicit WindowPresenter(Console* console = nullptr, std::unique_ptr<ScreenPresenter> fallback = nullptr,
                             std::string library = kWindowLibrary)
        : console_(console), window_(std::move(library)), fallback_(std::move(fallback)) {}

    void open(int width, int height) override;
    void show(const ScreenImage& image) override;
    bool wantsUpdate() override;
    void update(const ScreenImage& image) override;
    void close() override;
    KeySource* keySource() override;

    bool usingFallback() const { return failed_; }

private:
    void showNow(const ScreenImage& image);
    bool keyPressed() override { return window_.keyPressed(); }
    int readKey() override { return window_.readKey(); }

    Console* console_;
    SdlWindow window_;
    std::unique_ptr<ScreenPresenter> fallback_;
    bool failed_ = false;
    unsigned long lastUpdate_ = 0;
};

} // namespace vaprix
