/*
 * Runs the installer's numbered value dialogues against a virtual console. Keys are queued first;
 * the dialogue then reads them, writes its rows and stores an accepted number in one member of the
 * parameters. The tests compare rows, cursor and parameter afterwards. The last test reads a
 * single input line with no dialogue around it.
 */
#include "installer/installer_keys.h"
#include "installer/installer_text.h"
#include "installer/value_dialogue.h"
#include "platform/printer_table.h"
#include "platform/virtual_console.h"
#include <gtest/gtest.h>

using namespace vaprix;
using namespace vaprix::installer;

namespace {

// Rows are compared at their full 80 columns, so characters left over to the right of the text
// fail a test. The text must be at most 80 long: the subtraction is unsigned and would wrap to a
// huge count.
std::string padded(const std::string& s) { return s + std::string(80 - s.size(), ' '); }

// Dialogues are numbered from 1, as on the screen, and the table starts at 0: dialogue(4) is entry
// 3.
const ValueDialogue& dialogue(int n) { return valueDialogues()[n - 1]; }

} // namespace

TEST(InstallerValueDialogue, ScreenOfTheAdapterDialogue) {
    VirtualConsole con;
    InstallParameters p;
    p.AD = 3;
    con.type("\r");
    runValueDialogue(con, dialogue(1), p);
    const char* expected[] = {
        "This program will install VAPRIX",
        "  1. in order to be compatible with the graphical adapter installed",
        "  Current value is  3",
        "  Enter 1 for Color Graphics Adapter/ IBM                    (640 x 200 pixels)",
        "        2 for Color Graphics Adapter/ HPVectra               (640 x 400 pixels)",
        "        3 for Color Graphics Adapter/ AT&T, Olivetti, Compaq (640 x 400 pixels)",
        "        4 for Hercules Graphics adapter                      (720 x 348 pixels)",
        "",   // the input line
        "",
    };
    for (int l = 1; l <= 9; ++l) EXPECT_EQ(con.line(l), padded(expected[l - 1])) << "line " << l;
    // Enter ended the input line
    EXPECT_EQ(con.screen().cursorLine(), 9);
    EXPECT_EQ(p.AD, 3);
}

// The printer choice as it stands on the screen, and a type beyond the last
// refused with the range of types.
TEST(InstallerValueDialogue, ScreenOfThePrinterDialogue) {
    VirtualConsole con;
    InstallParameters p;
    p.PR = 7;
    const std::string beyond = std::to_string(printerTypeCount() + 1);
    // The first Enter submits the number that is refused, the second an empty line that ends the
    // dialogue with 7 kept. The refused entry is then on row 12, the message on row 13 and the new
    // input line on row 14.
    con.type(beyond + "\r\r");
    runValueDialogue(con, dialogue(2), p);
    const std::string expected[] = {
        "This program will install VAPRIX",
        "  2. in order to be compatible with the printer connected",
        "  Current value is  7",
        "  Enter 1 for HP ThinkJet (Alternate mode / switch 5 is up)",
        "        2 for Epson Rx-100+, Olivetti DM5060, Citizen LSP-10",
        "        3 for Brother 2024L, Nec Pinwriter P2",
        "        4 for IBM Proprinter, Epson Fx-80",
        "        5 for Microline 84",
        "        6 for HP LaserJet",
        "        7 for HP ThinkJet (HP mode / switch 5 is down)",
        "        8 for Canon LBP-**",
        beyond,
        "The value has to be between    1 and " + rightAligned(printerTypeCount(), 4),
        "",
        "",
    };
    for (int l = 1; l <= 15; ++l) EXPECT_EQ(con.line(l), padded(expected[l - 1])) << "line " << l;
    EXPECT_EQ(con.screen().cursorLine(), 15);
    EXPECT_EQ(p.PR, 7);
}

TEST(InstallerValueDialogue, MaskDialoguesShowTheValueInFourColumns) {
    VirtualConsole con;
    InstallParameters p;   // SI 423, PI 0
    con.type("\r\r");
    runValueDialogue(con, dialogue(4), p);
    EXPECT_EQ(con.line(2), padded("  4. in order to set the default screen report index"));
    EXPECT_EQ(con.line(3), padded("  Current value is  423"));
    EXPECT_EQ(con.line(4), padded("  Enter value of the default screen report index"));
    runValueDialogue(con, dialogue(5), p);
    // The same rows are read again, so the second dialogue has to start at the top of the screen
    // and replace the text of the first.
    EXPECT_EQ(con.line(3), padded("  Current value is    0"));
    EXPECT_EQ(con.line(4), padded("  Enter value of the default printer report index"));
}

TEST(InstallerValueDialogue, OutOfRangeThenNotANumberThenEnterKeepsTheValue) {
    VirtualConsole con;
    InstallParameters p;
    p.AD = 2;
    // Three input lines: 5 is beyond the four adapters, x is no number, and the empty one keeps 2.
    // Each refusal takes a row, so the input lines stand on rows 8, 10 and 12.
    con.type("5\rx\r\r");
    runValueDialogue(con, dialogue(1), p);
    EXPECT_EQ(con.line(8), padded("5"));
    EXPECT_EQ(con.line(9), padded("The value has to be between    1 and    4"));
    EXPECT_EQ(con.line(10), padded("x"));
    EXPECT_EQ(con.line(11), padded("A value is requested"));
    EXPECT_EQ(con.line(12), padded(""));
    EXPECT_EQ(p.AD, 2);
    EXPECT_EQ(con.keysLeft(), 0u);
}

TEST(InstallerValueDialogue, ValuesTypedAndWhatBecomesOfThem) {
    struct Case {
        int dialogue, current;
        std::string keys;
        int result;
        int refusals;   // lines of "A value is requested" or of the range
    };
    const Case cases[] = {
        {4, 423, "600\r12\r", 12, 1},           // above 511 is refused
        {5, 0, "1023\r", 1023, 0},              // the top of the printer range
        {5, 0, "1024\r\r", 0, 1},
        {3, 1, "   \r", 1, 0},                  // blanks only: as an empty line
        {2, 4, "   7\r", 7, 0},                 // leading blanks go
        {2, 4, "6  \r", 6, 0},                  // trailing blanks are not seen on screen
        {2, 4, "+3\r", 3, 0},
        {3, 0, "-1\r\r", 0, 1},
        {4, 423, "000000001\r", 0, 0},          // only the first 8 characters count
        {4, 423, "123456789\r\r", 423, 1},      // 12345678 is no 16-bit whole number
        {2, 4, "1 2\r\r", 4, 1},                // not one whole number
        {2, 4, "-\r\r", 4, 1},
        {1, 7, "\r2\r", 2, 1},                  // a current value out of range is not kept
        {2, 4, "9\b5\r", 5, 0},                 // Backspace takes back a character
        {2, 4, std::string("\0\x48", 2) + "8\r", 8, 0},   // extended keys are ignored
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        VirtualConsole con;
        InstallParameters p;
        // item is a pointer to a member, so one table of cases can set and read a different
        // parameter for each dialogue.
        p.*dialogue(c.dialogue).item = c.current;
        // The loop also hands over the NUL that opens the extended key; that case gives the length
        // 2 so that its string does not end there.
        for (char k : c.keys) con.key(static_cast<unsigned char>(k));
        runValueDialogue(con, dialogue(c.dialogue), p);
        EXPECT_EQ(p.*dialogue(c.dialogue).item, c.result);
        EXPECT_EQ(con.keysLeft(), 0u);
        // Refusals are counted in the text written, not on the screen, and both messages go into
        // one sum.
        std::string shown = con.takeWritten();
        int refusals = 0;
        for (const char* t : {"A value is requested", "The value has to be between "})
            for (auto at = shown.find(t); at != std::string::npos; at = shown.find(t, at + 1)) ++refusals;
        EXPECT_EQ(refusals, c.refusals);
    }
}

TEST(InstallerValueDialogue, BackspaceClearsTheCharacterOnTheScreen) {
    VirtualConsole con;
    con.type("12\b");
    // Ctrl-C ends the reading by an exception instead of Enter, so the cursor is still on the
    // input row: after 1, 2 and Backspace it stands in column 2, behind the 1.
    con.key(kKeyCtrlC);
    EXPECT_THROW(readInputLine(con), InstallationStopped);
    EXPECT_EQ(con.line(1), padded("1"));
    EXPECT_EQ(con.whereX(), 2);
}
