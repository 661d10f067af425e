#pragma once
// The paged pick list of material names on lines 20-25: pages of 30 in six
// rows of five, the current entry highlighted. It covers the soft-key bar
// while it is shown and draws the bar again when it ends.
#include "forms/input_kit.h"
#include <functional>
#include <string>
#include <vector>

namespace vaprix {

inline constexpr int kMsgPickListPrompt = 90;

// Draws the soft-key bar again once the list is gone.
using SoftKeyRedraw = std::function<void()>;

// The chosen name (Enter), or an empty name for the null key (a 0 with no
// code after it). With no names at all, Enter gives an empty name too.
std::string pickMaterialName(InputKit& kit, const std::vector<std::string>& names,
                             const SoftKeyRedraw& redrawSoftKeys);

} // namespace vaprix
