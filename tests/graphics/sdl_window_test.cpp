// Smoke test of the diagram window on a private Xvfb server, never on the
// desktop of whoever runs the tests; skipped where Xvfb is not installed.
#include "graphics/diagram_console.h"
#include "graphics/diagram_window.h"
#include "graphics/screen_device.h"
#include "platform/sdl_window.h"
#include "platform/virtual_console.h"
#include <gtest/gtest.h>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>
#include <sys/wait.h>
#include <unistd.h>

#ifdef VAPRIX_HAVE_SDL2
#include <SDL.h>
#endif

using namespace vaprix;

namespace {

// An Xvfb server of our own, stopped by its process id.
class PrivateDisplay {
public:
    PrivateDisplay() {
        const char* candidates[] = {"/usr/bin/Xvfb", "/usr/local/bin/Xvfb"};
        const char* xvfb = nullptr;
        for (const char* c : candidates)
            if (access(c, X_OK) == 0) xvfb = c;
        if (!xvfb) return;
        int fds[2];
        if (pipe(fds) != 0) return;
        pid_ = fork();
        if (pid_ == 0) {
            close(fds[0]);
            const std::string fd = std::to_string(fds[1]);
            execl(xvfb, "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1600x1200x24", "-nolisten", "tcp",
                  static_cast<char*>(nullptr));
            _exit(127);
        }
        close(fds[1]);
        if (pid_ < 0) {
            close(fds[0]);
            return;
        }
        // Xvfb writes its display number once it accepts clients
        std::string number;
        char c;
        while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
        close(fds[0]);
        if (!number.empty()) name_ = ":" + number;
    }
    ~PrivateDisplay() {
        if (pid_ > 0) {
            kill(pid_, SIGTERM);
            waitpid(pid_, nullptr, 0);
        }
    }
    const std::string& name() const { return name_; }

private:
    pid_t pid_ = -1;
    std::string name_;
};


TEST(DiagramWindow, OpensShowsAndDeliversItsKeys) {
    if (!SdlWindow::builtIn()) GTEST_SKIP() << "built without SDL2";
    PrivateDisplay own;
    if (own.name().empty()) GTEST_SKIP() << "no Xvfb";
    // the graphics library left to choose its driver, as for a user
    const char* before = std::getenv("DISPLAY");
    const std::string display = before ? before : "";
    setenv("DISPLAY", own.name().c_str(), 1);
    unsetenv("SDL_VIDEODRIVER");
    {
        VirtualConsole text;
        WindowPresenter window(&text);   // asked for: an error here fails the test
        ScreenDevice screen(window);
        DiagramKeyConsole console(text);
        console.attach(&screen);
        screen.enter(1);
        screen.clear();
        screen.line(0, 0, 639, 199, 0xFFFF);
        EXPECT_FALSE(console.keyPressed());
#ifdef VAPRIX_HAVE_SDL2
        // F1 pressed in the window
        SDL_Event press{};
        press.type = SDL_KEYDOWN;
        press.key.keysym.sym = SDLK_F1;
        SDL_PushEvent(&press);
        EXPECT_EQ(console.readKey(), 0);
        EXPECT_EQ(text.line(1).substr(0, 36), "Diagram shown in the graphics window");
        // what the window shows: each dot a square block, the diagonal's ends lit
        SDL_Window* shown = SDL_GetWindowFromID(1);
        ASSERT_NE(shown, nullptr);
        int w = 0, h = 0;
        SDL_GetWindowSize(shown, &w, &h);
        const int scale = w / 640;
        ASSERT_GE(scale, 1);
        EXPECT_EQ(h, 200 * scale);
        std::vector<Uint32> pixels(static_cast<std::size_t>(w) * h);
        ASSERT_EQ(SDL_RenderReadPixels(SDL_GetRenderer(shown), nullptr, SDL_PIXELFORMAT_ARGB8888, pixels.data(), w * 4), 0);
        auto lit = [&](int px, int py) { return (pixels[static_cast<std::size_t>(py) * w + px] & 0xFF) != 0; };
        for (int d = 0; d < scale; ++d) {
            EXPECT_TRUE(lit(d, h - 1 - d)) << "bottom-left dot";
            EXPECT_TRUE(lit(w - 1 - d, d)) << "top-right dot";
        }
        EXPECT_FALSE(lit(scale * 320, scale * 20)) << "a dark dot away from the line";
        screen.leave();
        EXPECT_EQ(console.readKey(), 59);
#endif
        text.type("t");
        EXPECT_EQ(console.readKey(), 't') << "the window is gone: keys from the keyboard";
    }
    before ? setenv("DISPLAY", display.c_str(), 1) : unsetenv("DISPLAY");
}

} // namespace
