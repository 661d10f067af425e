#pragma once
// A window that shows a one-bit picture, each dot a square block of screen
// pixels, and delivers the keys pressed in it as the console does (a
// character, or 0 then the PC scan code). The graphics library is loaded
// when the window is first opened; a window that cannot really be seen (no
// library, no display that works, a video driver that shows nothing) does
// not open. Built without SDL2, opening it fails with a message saying so.
#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <vector>

namespace vaprix {

// The graphics library as the system's loader finds it.
inline constexpr const char* kWindowLibrary = "libSDL2-2.0.so.0";

class SdlWindow {
public:
    explicit SdlWindow(std::string library = kWindowLibrary);
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // True when this build has the window at all.
    static bool builtIn();
    // True when the environment names a display to open windows on.
    static bool displayNamed();

    // Shows the window for a picture of width x height dots (made on first
    // use, shown again later). Returns an empty text, or why the window
    // cannot be opened.
    std::string open(const std::string& title, int width, int height);
    // rows as for writeMonoPng: from the top, bit 7 leftmost, 1 = lit
    void show(const std::vector<std::uint8_t>& rows);
    void hide();
    bool isOpen() const;
    // dots per picture dot in each direction
    int scale() const;

    bool keyPressed();
    // Waits for a key in the window; closing the window counts as Enter.
    int readKey();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace vaprix
