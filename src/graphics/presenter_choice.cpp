/*
 * Decides how screen diagrams are shown and builds the presenter for it. readGraphicsSetting
 * classifies the variable's text, choosePresenter applies the rule without touching the
 * environment, and makeScreenPresenter feeds it the real values.
 */
#include "graphics/presenter_choice.h"
#include "graphics/diagram_files.h"
#include "graphics/diagram_window.h"
#include "platform/sdl_window.h"
#include "platform/visible_text.h"
#include <cstdlib>
#include <strings.h>

namespace vaprix {

GraphicsSetting readGraphicsSetting(const std::string& value) {
    if (value.empty()) return GraphicsSetting::Unset;
    if (::strcasecmp(value.c_str(), "window") == 0) return GraphicsSetting::Window;
    if (::strcasecmp(value.c_str(), "png") == 0) return GraphicsSetting::Png;
    return GraphicsSetting::Unknown;
}

PresenterKind choosePresenter(GraphicsSetting setting, bool sdlBuiltIn, bool displayNamed) {
    if (setting == GraphicsSetting::Window) return PresenterKind::Window;
    if (setting == GraphicsSetting::Png) return PresenterKind::Png;
    // Unset and Unknown both arrive here; an explicit window was returned above even without a
    // display.
    return sdlBuiltIn && displayNamed ? PresenterKind::AutoWindow : PresenterKind::Png;
}

namespace {
std::string graphicsVariable() {
    const char* value = std::getenv("VAPRIX_GRAPHICS");
    // getenv returns null for an unset variable, and a std::string must not be built from null.
    return value ? value : "";
}
} // namespace

std::string graphicsSettingNote() {
    const std::string value = graphicsVariable();
    if (readGraphicsSetting(value) != GraphicsSetting::Unknown) return {};
    return "VAPRIX_GRAPHICS \"" + visibleText(value) + "\" is neither window nor png: taken as unset";
}

std::unique_ptr<ScreenPresenter> makeScreenPresenter(Console& console) {
    const GraphicsSetting setting = readGraphicsSetting(graphicsVariable());
    const char* folder = std::getenv("VAPRIX_DIAGRAMS");
    auto files = std::make_unique<PngPresenter>(console, folder ? folder : "");
    switch (choosePresenter(setting, SdlWindow::builtIn(), SdlWindow::displayNamed())) {
    case PresenterKind::Window: return std::make_unique<WindowPresenter>(&console);
    // The automatic window takes the file presenter with it; for an explicit window, files is
    // destroyed unused on return.
    case PresenterKind::AutoWindow: return std::make_unique<WindowPresenter>(&console, std::move(files));
    case PresenterKind::Png: break;
    }
    return files;
}

} // namespace vaprix
