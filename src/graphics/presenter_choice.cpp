/*
 * Picks the screen presenter from the environment and from whether a window is possible.
 */
#include "graphics/presenter_choice.h"
#include "graphics/diagram_files.h"
#include "graphics/diagram_window.h"
#include "platform/sdl_window.h"
#include <cstdlib>

namespace vaprix {

PresenterKind choosePresenter(const std::string& graphicsSetting, bool sdlBuiltIn, bool displayNamed) {
    if (graphicsSetting == "window") return PresenterKind::Window;
    if (graphicsSetting == "png") return PresenterKind::Png;
    // Any other setting, even a misspelt one, gets the automatic choice.
    return sdlBuiltIn && displayNamed ? PresenterKind::AutoWindow : PresenterKind::Png;
}

std::unique_ptr<ScreenPresenter> makeScreenPresenter(Console& console) {
    const char* setting = std::getenv("VAPRIX_GRAPHICS");
    const char* folder = std::getenv("VAPRIX_DIAGRAMS");
    auto files = std::make_unique<PngPresenter>(console, folder ? folder : "");
    switch (choosePresenter(setting ? setting : "", SdlWindow::builtIn(), SdlWindow::displayNamed())) {
    // Without a fallback, an explicitly requested window that cannot open ends the program instead
    // of switching to files.
    case PresenterKind::Window: return std::make_unique<WindowPresenter>(&console);
    case PresenterKind::AutoWindow: return std::make_unique<WindowPresenter>(&console, std::move(files));
    case PresenterKind::Png: break;
    }
    // Still owned here, because the only case that moves files away has already returned.
    return files;
}

} // namespace vaprix
