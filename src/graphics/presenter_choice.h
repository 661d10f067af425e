#pragma once
// Which presenter shows the screen diagrams: VAPRIX_GRAPHICS is "window" or
// "png", in any letter case; unset or empty, the window when SDL2 is built in
// and a display is named, otherwise PNG files in VAPRIX_DIAGRAMS (default:
// the current directory). Another value counts as unset, and start-up names
// it among its notes.
#include "graphics/screen_presenter.h"
#include <memory>
#include <string>

namespace vaprix {

class Console;

enum class GraphicsSetting { Unset, Window, Png, Unknown };
enum class PresenterKind { Window, AutoWindow, Png };

GraphicsSetting readGraphicsSetting(const std::string& value);
PresenterKind choosePresenter(GraphicsSetting setting, bool sdlBuiltIn, bool displayNamed);

// Reads the environment once, when the devices are made.
std::unique_ptr<ScreenPresenter> makeScreenPresenter(Console& console);
// What start-up says of a VAPRIX_GRAPHICS that is neither word; empty for
// one that is, or unset.
std::string graphicsSettingNote();

} // namespace vaprix
