#include "platform/sdl_window.h"
#include "platform/visible_text.h"
#include <algorithm>
#include <cstdlib>
#include <cstring>

#ifdef VAPRIX_HAVE_SDL2
#include "platform/sdl_library.h"
#endif

namespace vaprix {

namespace {
bool named(const char* variable) {
    const char* value = std::getenv(variable);
    return value && *value;
}
} // namespace

bool SdlWindow::displayNamed() { return named("DISPLAY") || named("WAYLAND_DISPLAY"); }

#ifdef VAPRIX_HAVE_SDL2

namespace {
constexpr std::uint32_t kLit = 0xFFFFFFFFu, kDark = 0xFF000000u;
constexpr int kEnter = 13;

// PC scan codes of the keys that have no character.
int scanCodeOf(SDL_Keycode key) {
    // Relies on SDL numbering F1 to F10 consecutively: F3 gives 59 + 2 = 61. F11 and F12 fall
    // through to 0 and are ignored.
    if (key >= SDLK_F1 && key <= SDLK_F10) return 59 + static_cast<int>(key - SDLK_F1);
    switch (key) {
    case SDLK_HOME: return 71;
    case SDLK_UP: return 72;
    case SDLK_PAGEUP: return 73;
    case SDLK_LEFT: return 75;
    case SDLK_RIGHT: return 77;
    case SDLK_END: return 79;
    case SDLK_DOWN: return 80;
    case SDLK_PAGEDOWN: return 81;
    case SDLK_INSERT: return 82;
    case SDLK_DELETE: return 83;
    default: return 0;
    }
}

// Characters that come as key presses rather than as typed text.
int controlCharOf(SDL_Keycode key) {
    switch (key) {
    case SDLK_RETURN: case SDLK_KP_ENTER: return kEnter;
    case SDLK_ESCAPE: return 27;
    case SDLK_BACKSPACE: return 8;
    case SDLK_TAB: return 9;
    default: return 0;
    }
}

// Drivers that start without any display and show the window to nobody.
bool showsNothing(const char* driver) {
    return std::strcmp(driver, "offscreen") == 0 || std::strcmp(driver, "dummy") == 0 ||
           std::strcmp(driver, "evdev") == 0;
}

std::string noDisplay(const std::string& why) { return "no display for the window (" + why + ")"; }

// The variable naming the display a driver shows its windows on; none for
// the drivers that need no display server.
const char* displayVariableOf(const char* driver) {
    if (std::strcmp(driver, "x11") == 0) return "DISPLAY";
    if (std::strcmp(driver, "wayland") == 0) return "WAYLAND_DISPLAY";
    return nullptr;
}

// Starts the library's video part on a driver that shows the window to the
// user. SDL_VIDEODRIVER, when the user sets it, chooses; otherwise the
// library's drivers are tried in its own order, X11 and Wayland only where
// the environment names their display (a Wayland driver without one only
// complains on standard error). The message names what the user can mend:
// the display variables and why their drivers failed.
std::string startVideo(const SdlLibrary& sdl) {
    // started already (by another window of the process): starting it again
    // would close that one's windows
    if (const char* current = sdl.GetCurrentVideoDriver(); current && !showsNothing(current)) return {};
    if (named("SDL_VIDEODRIVER")) {
        const std::string forced = "SDL_VIDEODRIVER=" + visibleText(std::getenv("SDL_VIDEODRIVER"));
        if (sdl.VideoInit(nullptr) != 0) return noDisplay(forced + ": " + sdl.GetError());
        const char* chosen = sdl.GetCurrentVideoDriver();
        if (chosen && showsNothing(chosen)) {
            sdl.VideoQuit();
            return noDisplay(forced + " shows nothing");
        }
        return {};
    }
    std::string failures;
    for (int i = 0; i < sdl.GetNumVideoDrivers(); ++i) {
        const char* driver = sdl.GetVideoDriver(i);
        if (!driver || showsNothing(driver)) continue;
        const char* variable = displayVariableOf(driver);
        if (variable && !named(variable)) continue;
        if (sdl.VideoInit(driver) == 0) return {};
        if (!variable) continue;
        if (!failures.empty()) failures += "; ";
        failures += std::string(variable) + "=" + visibleText(std::getenv(variable)) + ": " + sdl.GetError();
    }
    return noDisplay(failures.empty() ? "DISPLAY is not set" : failures);
}
} // namespace

struct SdlWindow::Impl {
    std::string libraryName;
    SdlLibrary sdl;
    bool loaded = false;
    bool videoUp = false;
    SDL_Window* window = nullptr;
    SDL_Renderer* renderer = nullptr;
    SDL_Texture* texture = nullptr;
    int width = 0, height = 0, scale = 1;
    bool shown = false;
    // A character takes one entry, a key without one takes two: 0, then its scan code.
    std::deque<int> keys;
    std::vector<std::uint32_t> pixels;

    void drop() {
        if (texture) sdl.DestroyTexture(texture);
        if (renderer) sdl.DestroyRenderer(renderer);
        if (window) sdl.DestroyWindow(window);
        texture = nullptr;
        renderer = nullptr;
        window = nullptr;
    }

    // The video part stays up to the end of the process: shutting it down
    // unloads the X libraries with memory they never free, and the window
    // lives for the whole program run anyway.
    ~Impl() { drop(); }

    int fittingScale(int w, int h) const {
        SDL_Rect bounds;
        if (sdl.GetDisplayUsableBounds(0, &bounds) != 0) return 1;
        int s = std::min(bounds.w * 9 / 10 / w, bounds.h * 9 / 10 / h);
        return s < 1 ? 1 : s;
    }

    std::string make(const std::string& title, int w, int h) {
        if (!loaded) {
            const std::string why = loadSdlLibrary(libraryName, sdl);
            if (!why.empty()) return why;
            loaded = true;
        }
        if (!videoUp) {
            const std::string why = startVideo(sdl);
            if (!why.empty()) return why;
            videoUp = true;
        }
        if (window && (w != width || h != height)) drop();
        if (!window) {
            scale = fittingScale(w, h);
            window = sdl.CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w * scale,
                                      h * scale, SDL_WINDOW_HIDDEN);
            // a one-bit picture needs no accelerated renderer
            if (window) renderer = sdl.CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
            sdl.SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");   // blocks, not blurred dots
            if (renderer)
                texture = sdl.CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
            if (!texture) {
                std::string why = sdl.GetError();
                drop();   // nothing half made is used later
                return why;
            }
            width = w;
            height = h;
            pixels.assign(static_cast<std::size_t>(w) * h, kDark);
        }
        sdl.SetWindowTitle(window, title.c_str());
        sdl.ShowWindow(window);
        sdl.RaiseWindow(window);
        shown = true;
        sdl.StartTextInput();
        render();
        return {};
    }

    void render() {
        sdl.UpdateTexture(texture, nullptr, pixels.data(), width * static_cast<int>(sizeof(std::uint32_t)));
        sdl.RenderClear(renderer);
        sdl.RenderCopy(renderer, texture, nullptr, nullptr);
        sdl.RenderPresent(renderer);
    }

    void take(const SDL_Event& e) {
        switch (e.type) {
        case SDL_QUIT:
            keys.push_back(kEnter);
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_CLOSE) keys.push_back(kEnter);
            // The pixels are kept between calls, so an uncovered window is redrawn without the
            // caller.
            if (e.window.event == SDL_WINDOWEVENT_EXPOSED && shown) render();
            break;
        case SDL_KEYDOWN:
            if (int c = controlCharOf(e.key.keysym.sym)) {
                keys.push_back(c);
            } else if (int sc = scanCodeOf(e.key.keysym.sym)) {
                keys.push_back(0);
                keys.push_back(sc);
            }
            break;
        case SDL_TEXTINPUT: {
            // plain ASCII characters; others have no code on this keyboard
            const auto c = static_cast<unsigned char>(e.text.text[0]);
            // The second byte must be the terminator, which admits single-byte text only; UTF-8
            // letters already fail the range test.
            if (c >= 32 && c < 127 && e.text.text[1] == '\0') keys.push_back(c);
            break;
        }
        default:
            break;
        }
    }

    void pump() {
        if (!videoUp) return;
        SDL_Event e;
        while (sdl.PollEvent(&e)) take(e);
    }
};

SdlWindow::SdlWindow(std::string library) : impl_(std::make_unique<Impl>()) {
    impl_->libraryName = std::move(library);
}
SdlWindow::~SdlWindow() = default;
bool SdlWindow::builtIn() { return true; }
bool SdlWindow::isOpen() const { return impl_->shown; }
int SdlWindow::scale() const { return impl_->scale; }

std::string SdlWindow::open(const std::string& title, int width, int height) {
    return impl_->make(title, width, height);
}

void SdlWindow::show(const std::vector<std::uint8_t>& rows) {
    Impl& w = *impl_;
    if (!w.shown) return;
    const std::size_t rowBytes = static_cast<std::size_t>(w.width + 7) / 8;
    // Too short a picture is dropped whole rather than read past its end. Rows are padded to full
    // bytes: 84 dots take 11.
    if (rows.size() < rowBytes * static_cast<std::size_t>(w.height)) return;
    // Dot x = 10 is in byte 1 under mask 0x80 >> 2 = 0x20.
    for (int q = 0; q < w.height; ++q)
        for (int x = 0; x < w.width; ++x)
            w.pixels[static_cast<std::size_t>(q) * w.width + x] =
                (rows[q * rowBytes + x / 8] & (0x80 >> (x % 8))) ? kLit : kDark;
    w.render();
    w.pump();
}

void SdlWindow::hide() {
    Impl& w = *impl_;
    if (!w.shown) return;
    w.sdl.StopTextInput();
    w.sdl.HideWindow(w.window);
    w.shown = false;
    w.pump();
}

bool SdlWindow::keyPressed() {
    impl_->pump();
    return !impl_->keys.empty();
}

int SdlWindow::readKey() {
    Impl& w = *impl_;
    while (w.keys.empty()) {
        SDL_Event e;
        if (w.videoUp && w.sdl.WaitEventTimeout(&e, 100)) w.take(e);
        if (!w.shown && w.keys.empty()) return kEnter;   // nothing left to wait in
    }
    const int key = w.keys.front();
    w.keys.pop_front();
    return key;
}

#else // without SDL2

struct SdlWindow::Impl {};
SdlWindow::SdlWindow(std::string) : impl_(std::make_unique<Impl>()) {}
SdlWindow::~SdlWindow() = default;
bool SdlWindow::builtIn() { return false; }
bool SdlWindow::isOpen() const { return false; }
int SdlWindow::scale() const { return 1; }
std::string SdlWindow::open(const std::string&, int, int) { return "this build of VAPRIX has no graphics window"; }
void SdlWindow::show(const std::vector<std::uint8_t>&) {}
void SdlWindow::hide() {}
bool SdlWindow::keyPressed() { return false; }
int SdlWindow::readKey() { return 13; }

#endif

} // namespace vaprix
