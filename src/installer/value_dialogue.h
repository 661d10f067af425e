#pragma once
// Dialogues 1 to 5: one whole number each, asked for until it lies within
// the dialogue's range. An empty line keeps the current value.
#include "installer/install_parameters.h"
#include "platform/console.h"
#include <array>
#include <string>
#include <vector>

namespace vaprix::installer {

inline constexpr char kValueRequestedText[] = "A value is requested";

struct ValueDialogue {
    int InstallParameters::*item;
    const char* title;
    int width;                          // of the current value
    std::vector<std::string> options;
    int lo, hi;
};

// The five value dialogues in their order.
const std::array<ValueDialogue, 5>& valueDialogues();

// Reads input lines until one is empty (or blanks only) or a whole number,
// and the value then lies within lo..hi; a number outside the range leaves
// the value as it was.
void readValue(Console& console, int& value, int lo, int hi);

// Clears the screen, shows the dialogue and reads its value.
void runValueDialogue(Console& console, const ValueDialogue& dialogue, InstallParameters& p);

// One line as typed, echoed at the cursor and ended by Enter (which ends
// the screen line too); Backspace takes back the last character.
std::string readInputLine(Console& console);

} // namespace vaprix::installer
