/*
 * Asks for one number per dialogue, driven by a table that names the parameter to set, the texts
 * to show and the range to accept. Running a dialogue draws its screen, then loops over input
 * lines until a value fits. Each line is collected key by key with its own echo and Backspace
 * handling, and Ctrl+C leaves through an exception without changing the value being asked for.
 */
#include "installer/value_dialogue.h"
#include "installer/installer_keys.h"
#include "installer/installer_text.h"
#include "platform/printer_table.h"
#include "platform/whole_number.h"

#include <optional>

namespace vaprix::installer {

namespace {

// The cut comes before blanks are trimmed, so leading blanks count towards the eight; 123456789 is
// taken as 12345678.
constexpr std::size_t kUsedCharacters = 8;   // of an input line
// One column is left free so that a full line, begun in column 1, does not push the cursor on to
// the next screen line, where Backspace could not step back over it.
constexpr int kLongestInput = kScreenColumns - 1;

// One line for each printer type, the first led by "Enter".
std::vector<std::string> printerOptions() {
    std::vector<std::string> lines;
    for (const PrinterType& type : printerTypes())
        lines.push_back((lines.empty() ? "  Enter " : "        ") + std::to_string(type.PR) + " for " + type.name);
    return lines;
}

} // namespace

// The table is built once, on the first call, so the returned reference stays valid. The installer
// runs the entries in array order, which must match the numbers in the titles.
const std::array<ValueDialogue, 5>& valueDialogues() {
    static const std::array<ValueDialogue, 5> dialogues{{
        {&InstallParameters::AD, "  1. in order to be compatible with the graphical adapter installed", 2,
         {"  Enter 1 for Color Graphics Adapter/ IBM                    (640 x 200 pixels)",
          "        2 for Color Graphics Adapter/ HPVectra               (640 x 400 pixels)",
          "        3 for Color Graphics Adapter/ AT&T, Olivetti, Compaq (640 x 400 pixels)",
          "        4 for Hercules Graphics adapter                      (720 x 348 pixels)"},
         1, 4},
        {&InstallParameters::PR, "  2. in order to be compatible with the printer connected", 2,
         printerOptions(),
         1, printerTypeCount()},
        {&InstallParameters::FF, "  3. in order to allow automatic formfeeds after print-outs", 2,
         {"  Enter  0 (no automatic formfeeds)  or  1 (automatic formfeeds)"},
         0, 1},
        {&InstallParameters::SI, "  4. in order to set the default screen report index", 4,
         {"  Enter value of the default screen report index"},
         0, 511},
        {&InstallParameters::PI, "  5. in order to set the default printer report index", 4,
         {"  Enter value of the default printer report index"},
         0, 1023},
    }};
    return dialogues;
}

std::string readInputLine(Console& console) {
    std::string line;
    for (;;) {
        int key = readInstallerKey(console);
        if (key == 0) {
            // The code has to be consumed, or the next pass would take it for a typed character.
            // It is read from the console directly, so a code equal to that of Ctrl+C does not
            // stop the installation.
            console.readKey();   // the scan code of an extended key: no use here
        } else if (key == kKeyEnter) {
            console.write("\n");
            return line;
        } else if (key == kKeyBackspace) {
            if (line.empty()) continue;
            line.pop_back();
            int column = console.whereX() - 1, screenLine = console.whereY();
            console.gotoXY(column, screenLine);
            // Writing the blank moves the cursor on, hence the second move back.
            console.write(" ");
            console.gotoXY(column, screenLine);
        } else if (key >= ' ' && key != 127 && static_cast<int>(line.size()) < kLongestInput) {
            line.push_back(static_cast<char>(key));
            console.write(std::string(1, static_cast<char>(key)));
        }
    }
}

void readValue(Console& console, int& value, int lo, int hi) {
    for (;;) {
        std::string text = readInputLine(console).substr(0, kUsedCharacters);
        // Starting from the current value sends an empty line through the range check too: if the
        // file gave AD 9, Enter alone is answered with the range 1 to 4 and the question stays
        // open.
        int candidate = value;
        // blanks only count as an empty line
        std::string given = trimLeft(text);
        // blanks after the number cannot be seen on the screen
        const std::optional<int> typed = wholeNumber(trimRight(given));
        if (typed) candidate = *typed;
        if (!given.empty() && !typed) {
            console.writeLine(kValueRequestedText);
            continue;
        }
        if (candidate < lo || candidate > hi) {
            console.writeLine("The value has to be between " + rightAligned(lo, 4) + " and " + rightAligned(hi, 4));
            continue;
        }
        value = candidate;
        return;
    }
}

void runValueDialogue(Console& console, const ValueDialogue& dialogue, InstallParameters& p) {
    // A reference into p, so the accepted number is stored there directly and nothing needs
    // copying back.
    int& value = p.*dialogue.item;
    console.clearScreen();
    console.writeLine(kInstallerHeadline);
    console.writeLine(dialogue.title);
    console.writeLine("  Current value is " + rightAligned(value, dialogue.width));
    for (const std::string& option : dialogue.options) console.writeLine(option);
    readValue(console, value, dialogue.lo, dialogue.hi);
}

} // namespace vaprix::installer
