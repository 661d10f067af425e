#pragma once
// The paged pick list of material names on lines 20-25: pages of 30 in six
// rows of five, the current entry highlighted. It covers the soft-key bar
// while it is shown and draws the bar again when it ends.
#include "forms/input_kit.h"
#include "ui/soft_key_bar.h"
#include <string>
#include <vector>

namespace vaprix {

inline constexpr int kMsgPickListPrompt = 90;

// The chosen name (Enter), or an empty name for the null key (a 0 with no
// code after it). With no names at all, Enter gives an empty name too. The
// bar is drawn again at the end.
std::string pickMaterialName(InputKit& kit, const std::vector<std::string>& names, SoftKeyBar& softKeys);

} // namespace vaprix
