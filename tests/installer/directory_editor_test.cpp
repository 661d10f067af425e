#include "installer/directory_editor.h"
#include "installer/installer_keys.h"
#include "platform/virtual_console.h"
#include <gtest/gtest.h>
#include <cstdlib>

using namespace vaprix;
using namespace vaprix::installer;

namespace {

// Keys written as text: '<' Left, '>' Right, '^' Home, '$' End, '~' Ins,
// '#' Del, '!' F1, '\b' Backspace; every other character is typed as it is.
void script(VirtualConsole& con, const std::string& keys) {
    for (char k : keys) {
        switch (k) {
        case '<': con.extended(scan::Left); break;
        case '>': con.extended(scan::Right); break;
        case '^': con.extended(scan::Home); break;
        case '$': con.extended(scan::End); break;
        case '~': con.extended(scan::Ins); break;
        case '#': con.extended(scan::Del); break;
        case '!': con.functionKey(1); break;
        default: con.key(static_cast<unsigned char>(k));
        }
    }
}

// The editor's cursor column once the keys before Enter have been handled.
int cursorBeforeEnter(const std::string& start, const std::string& keys) {
    VirtualConsole con;
    script(con, keys);
    con.key(kKeyCtrlC);   // stops the editor where it stands
    std::string text = start;
    EXPECT_THROW(editDirectory(con, text), InstallationStopped);
    EXPECT_EQ(con.screen().cursorLine(), kDirectoryLine);
    return con.whereX();
}

} // namespace

TEST(InstallerDirectoryEditor, KeysAndTheTextTheyLeave) {
    const std::string a64(64, 'a');
    struct Case {
        std::string start, keys, result;
    };
    const Case cases[] = {
        {"", "~AB", "AB"},                    // insert mode at column 1 of an empty text
        {"", "AB", "AB"},
        {"XYZ", "Q", "QYZ"},                  // overwrite mode on entry
        {"XYZ", ">~Q", "XQYZ"},
        {"XYZ", ">~Q~R", "XQRZ"},             // back to overwrite
        {"XYZ", "$Q", "XYZQ"},                // End: after the last character
        {"XYZ", ">>>>>>Q", "XYZQ"},           // past the end a character joins the end
        {"XYZ", "#", "YZ"},                   // Del under the cursor
        {"XYZ", "$#", "XYZ"},
        {"XYZ", "\b", "XYZ"},                 // Backspace at column 1 does nothing
        {"XYZ", "$\b\b", "X"},
        {"XYZ", ">>\bQ", "XQ"},               // Backspace takes Y, Q overwrites Z
        {"XYZ", "<<<^Q", "QYZ"},              // Left stops at column 1, Home
        {"AB", "$  ", "AB"},                  // trailing blanks go on Enter
        {"  AB", "", "  AB"},                 // leading blanks stay
        {"AB", "$\x01\x1b\x0a!Q", "ABQ"},     // control characters and F1 are ignored
        {a64, "Q", a64},                      // a full text takes no character
        {a64, "~Q", a64},
        {a64 + "/", "", a64},                 // a longer text is edited as its first 64
        {"", std::string(70, 'b'), std::string(64, 'b')},
        {"/usr/l/", "$<~ocal", "/usr/local/"},
        {"d\x84t", "$/", "d\x84t/"},          // code page 437 letters are characters
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("start '" + c.start + "' keys '" + c.keys + "'");
        VirtualConsole con;
        script(con, c.keys + "\r");
        std::string text = c.start;
        editDirectory(con, text);
        EXPECT_EQ(text, c.result);
        EXPECT_EQ(con.keysLeft(), 0u);
        // the line shows the text as it was when Enter came (before the cut of blanks)
        EXPECT_EQ(con.text(1, kDirectoryLine, static_cast<int>(c.result.size())), c.result);
    }
}

// VAPRIX_EDIT=replace: the first character typed at the start of the offered
// directory, in overwrite mode, takes its place whole.
TEST(InstallerDirectoryEditor, AnOfferedDirectoryIsReplacedWholeWhenAskedFor) {
    struct Case {
        const char* edit;
        std::string start, keys, result;
    };
    const Case cases[] = {
        {nullptr, "WALLS\\", "D", "DALLS\\"},
        {"replace", "WALLS\\", "D", "D"},
        {"replace", "WALLS\\", "DATA\\", "DATA\\"},
        {"replace", "WALLS\\", "$X", "WALLS\\X"},
        {"replace", "WALLS\\", "#D", "DLLS\\"},
        {"replace", "WALLS\\", "~D", "DWALLS\\"},
    };
    for (const Case& c : cases) {
        if (c.edit) setenv("VAPRIX_EDIT", c.edit, 1);
        VirtualConsole con;
        script(con, c.keys);
        con.key(kKeyEnter);
        std::string text = c.start;
        editDirectory(con, text);
        unsetenv("VAPRIX_EDIT");
        EXPECT_EQ(text, c.result) << (c.edit ? c.edit : "unset") << " " << c.keys;
        // the line shows the text alone
        EXPECT_EQ(con.text(1, kDirectoryLine, 64), (text + std::string(64, ' ')).substr(0, 64)) << c.keys;
    }
}

TEST(InstallerDirectoryEditor, CursorColumns) {
    const std::string a64(64, 'a');
    EXPECT_EQ(cursorBeforeEnter("XYZ", ""), 1);                        // at column 1 on entry
    EXPECT_EQ(cursorBeforeEnter("XYZ", "$"), 4);
    EXPECT_EQ(cursorBeforeEnter(a64, "$"), 64);                        // End of a full text
    EXPECT_EQ(cursorBeforeEnter("", std::string(70, '>')), 64);        // Right stops at 64
    EXPECT_EQ(cursorBeforeEnter("", std::string(63, 'b')), 64);
    EXPECT_EQ(cursorBeforeEnter("", std::string(64, 'b')), 64);        // the 64th character
    EXPECT_EQ(cursorBeforeEnter(std::string(63, 'a'), "~Q"), 64);      // insert that fills it
    EXPECT_EQ(cursorBeforeEnter("XYZ", ">>\b"), 2);
    EXPECT_EQ(cursorBeforeEnter("XYZ", ">#"), 2);                      // Del keeps the cursor
    EXPECT_EQ(cursorBeforeEnter("XYZ", ">>>>>>Q"), 5);                 // after a character added at the end
    EXPECT_EQ(cursorBeforeEnter("XYZ", ">>>>>>~Q"), 5);
}

TEST(InstallerDirectoryEditor, RedrawAfterDeletingClearsTheOldEnd) {
    VirtualConsole con;
    con.gotoXY(1, kDirectoryLine);
    con.write(std::string(70, '.'));   // what a previous screen left there
    script(con, "##\r");
    std::string text = "ABCDE";
    editDirectory(con, text);
    EXPECT_EQ(text, "CDE");
    EXPECT_EQ(con.text(1, kDirectoryLine, 70), "CDE" + std::string(61, ' ') + "......");
}

TEST(InstallerDirectoryEditor, InsertModeLastsOneEditOnly) {
    VirtualConsole con;
    script(con, "~A\rB\r");
    std::string text = "XY";
    editDirectory(con, text);
    EXPECT_EQ(text, "AXY");
    editDirectory(con, text);
    EXPECT_EQ(text, "BXY");
}

TEST(InstallerDirectoryEditor, LettersBeyondAsciiAreKeptAsTypedWithinTheSixtyFourBytes) {
    const std::string u = "\xC3\xBC", cjk = "\xE6\x97\xA5";   // ü, 日
    struct Case { std::string start, letters, keys, result; int column; };
    const Case cases[] = {
        {"", u + "n" + cjk, "", u + "n" + cjk, 5},          // 日 takes two columns
        {"", u + cjk + "x", "\b\b", u, 2},                  // Backspace takes a whole letter
        {cjk + cjk, "", ">#", cjk, 3},                       // Right steps over a wide letter
        {cjk + "ab", "x", "", "xab", 2},                      // overwritten by a narrow one
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.result);
        for (bool stop : {false, true}) {
            VirtualConsole con;
            con.typeLetters(c.letters);
            script(con, c.keys);
            con.key(stop ? kKeyCtrlC : kKeyEnter);
            std::string text = c.start;
            if (stop) {
                EXPECT_THROW(editDirectory(con, text), InstallationStopped);
                EXPECT_EQ(con.whereX(), c.column);
            } else {
                editDirectory(con, text);
                EXPECT_EQ(text, c.result);
                EXPECT_EQ(con.lineShown(kDirectoryLine).substr(0, c.result.size()), c.result);
            }
            EXPECT_FALSE(con.nameInput());   // typing is code page 437 again, either way
        }
    }
    // 22 wide letters are 66 bytes: the 22nd finds no room
    VirtualConsole con;
    std::string many;
    for (int i = 0; i < 22; ++i) many += cjk;
    con.typeLetters(many);
    con.key(kKeyEnter);
    std::string text;
    editDirectory(con, text);
    EXPECT_EQ(text, many.substr(0, 63));
}
