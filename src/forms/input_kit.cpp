/*
 * Writes prompts and errors on the shared prompt line and wipes the question region. Message
 * numbers are looked up and passed to the text overloads. showPrompt clears nothing, so
 * clearQuestion must end each question.
 */
#include "forms/input_kit.h"
#include "ui/screen_helpers.h"

namespace vaprix {

void showPrompt(InputKit& kit, int message) { showPrompt(kit, kit.messages[message]); }

void showPrompt(InputKit& kit, std::string_view prompt) {
    kit.console.gotoXY(1, kPromptLine);
    kit.console.write(prompt);
}

void showError(InputKit& kit, int message) { showError(kit, kit.messages[message]); }

void showError(InputKit& kit, std::string_view text) {
    // Cleared first, so a shorter error leaves nothing of a longer one.
    kit.console.gotoXY(kErrorColumn, kPromptLine);
    kit.console.clearToEndOfLine();
    // With 80 columns, 41 characters fit from column 40.
    kit.console.write(text.substr(0, kScreenColumns - kErrorColumn + 1));
}

void clearQuestion(InputKit& kit) {
    clearLines(kit.console, kPromptLine, kInputLastLine);
}

} // namespace vaprix
