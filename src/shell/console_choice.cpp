/*
 * Picks the terminal console for an interactive start and falls back to plain output when that
 * console cannot be made.
 */
#include "shell/console_choice.h"
#include "platform/answerable.h"
#include "platform/stream_console.h"
#include "platform/terminal_console.h"

#include <cstdio>

namespace vaprix {

std::unique_ptr<Console> makeConsole(bool interactive) {
    if (interactive && answerableFromTerminal()) {
        try {
            return std::make_unique<TerminalConsole>();
        } catch (const TerminalTooSmall&) {
            // No fallback in this case: main prints the text and ends with status 1.
            throw;
        } catch (const std::runtime_error& e) {
            std::fprintf(stderr, "VAPRIX: %s; plain output is used\n", e.what());
        }
    }
    return std::make_unique<StreamConsole>(stdout, STDIN_FILENO);
}

} // namespace vaprix
