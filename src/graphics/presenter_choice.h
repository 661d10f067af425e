#pragma once
// Which presenter shows the screen diagrams: VAPRIX_GRAPHICS is "window" or
// "png"; unset (or anything else), the window when SDL2 is built in and a
// display is named, otherwise PNG files in VAPRIX_DIAGRAMS (default: the
// current directory).
#include "graphics/screen_presenter.h"
#include <memory>
#include <string>

namespace vaprix {

class Console;

enum class PresenterKind { Window, AutoWindow, Png };

PresenterKind choosePresenter(const std::string& graphicsSetting, bool sdlBuiltIn, bool displayNamed);

// Reads the environment once, when the devices are made.
std::unique_ptr<ScreenPresenter> makeScreenPresenter(Console& console);

} // namespace vaprix
