/*
 * Shows a one-bit picture in an SDL2 window and turns window events into a queue of console key
 * codes. Opening builds window, renderer and texture for one picture size; showing expands the
 * packed bits into 32-bit pixels, draws them and then collects waiting events. The key calls pump
 * the same events into the queue and read from it, so drawing and input share one state. Pictures
 * are ignored until an open has succeeded. Without SDL2 a second set of methods takes over, whose
 * open returns an error text.
 */
#include "platform/sdl_window.h"
#include <algorithm>
#include <cstdlib>

#ifdef VAPRIX_HAVE_SDL2
#include <SDL.h>
#endif

namespace vaprix {

// A variable that is set but empty counts as unset. Only the environment is looked at, so opening
// can still fail after a true result.
bool SdlWindow::displayNamed() {
    const char* x = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    return (x && *x) || (wayland && *wayland);
}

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
} // namespace

struct SdlWindow::Impl {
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
        if (texture) SDL_DestroyTexture(texture);
        if (renderer) SDL_DestroyRenderer(renderer);
        if (window) SDL_DestroyWindow(window);
        texture = nullptr;
        renderer = nullptr;
        window = nullptr;
    }

    // The video part stays up to the end of the process: shutting it down
    // unloads the X libraries with memory they never free, and the window
    // lives for the whole program run anyway.
    ~Impl() { drop(); }

    // The largest whole factor that keeps the picture within nine tenths of the first display's
    // usable area, at least 1. For 640 x 200 dots on 1920 x 1040: min(1728 / 640, 936 / 200) =
    // min(2, 4) = 2. Both w and h must be above zero, since they divide.
    int fittingScale(int w, int h) const {
        SDL_Rect bounds;
        if (SDL_GetDisplayUsableBounds(0, &bounds) != 0) return 1;
        int s = std::min(bounds.w * 9 / 10 / w, bounds.h * 9 / 10 / h);
        return s < 1 ? 1 : s;
    }

    std::string make(const std::string& title, int w, int h) {
        if (!videoUp) {
            if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return SDL_GetError();
            videoUp = true;
        }
        // Texture, pixels and scale are tied to the picture size, so another size means building
        // everything anew; the same size reuses the window and its last picture.
        if (window && (w != width || h != height)) drop();
        if (!window) {
            scale = fittingScale(w, h);
            window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, w * scale,
                                      h * scale, SDL_WINDOW_HIDDEN);
            // a one-bit picture needs no accelerated renderer
            if (window) renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
            SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");   // blocks, not blurred dots
            if (renderer)
                texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, w, h);
            // Testing the texture covers all three steps, as it stays null when the window or
            // renderer failed. The message is copied before drop() makes further SDL calls.
            if (!texture) {
                std::string why = SDL_GetError();
                drop();   // nothing half made is used later
                return why;
            }
            width = w;
            height = h;
            pixels.assign(static_cast<std::size_t>(w) * h, kDark);
        }
        SDL_SetWindowTitle(window, title.c_str());
        SDL_ShowWindow(window);
        SDL_RaiseWindow(window);
        shown = true;
        SDL_StartTextInput();
        render();
        return {};
    }

    void render() {
        // The third size is bytes per row, so 640 dots give 2560.
        SDL_UpdateTexture(texture, nullptr, pixels.data(), width * static_cast<int>(sizeof(std::uint32_t)));
        SDL_RenderClear(renderer);
        SDL_RenderCopy(renderer, texture, nullptr, nullptr);
        SDL_RenderPresent(renderer);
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
        SDL_Event e;
        while (SDL_PollEvent(&e)) take(e);
    }
};

SdlWindow::SdlWindow() : impl_(std::make_unique<Impl>()) {}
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

// Window, texture and queued keys survive, so a later open of the same size only shows the window
// again.
void SdlWindow::hide() {
    Impl& w = *impl_;
    if (!w.shown) return;
    SDL_StopTextInput();
    SDL_HideWindow(w.window);
    w.shown = false;
    w.pump();
}

bool SdlWindow::keyPressed() {
    impl_->pump();
    return !impl_->keys.empty();
}

// Returns one queue entry per call, so a function key needs two calls. Keys already queued are
// delivered even when the window is hidden; with none left, a hidden window yields Enter instead
// of an endless wait.
int SdlWindow::readKey() {
    Impl& w = *impl_;
    while (w.keys.empty()) {
        SDL_Event e;
        if (SDL_WaitEventTimeout(&e, 100)) w.take(e);
        if (!w.shown && w.keys.empty()) return kEnter;   // nothing left to wait in
    }
    const int key = w.keys.front();
    w.keys.pop_front();
    return key;
}

#else // without SDL2

struct SdlWindow::Impl {};
SdlWindow::SdlWindow() : impl_(std::make_unique<Impl>()) {}
SdlWindow::~SdlWindow() = default;
bool SdlWindow::builtIn() { return false; }
bool SdlWindow::isOpen() const { return false; }
int SdlWindow::scale() const { return 1; }
std::string SdlWindow::open(const std::string&, int, int) { return "this build of VAPRIX has no graphics window"; }
void SdlWindow::show(const std::vector<std::uint8_t>&) {}
void SdlWindow::hide() {}
bool SdlWindow::keyPressed() { return false; }
// Returns Enter at once, so a caller never blocks on a window that cannot exist.
int SdlWindow::readKey() { return 13; }

#endif

} // namespace vaprix
