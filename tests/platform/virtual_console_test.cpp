/*
 * Checks that the in-memory console scrolls only inside its window and hands out scripted keys
 * until none remain.
 */
#include "platform/virtual_console.h"
#include <gtest/gtest.h>

using namespace vaprix;

TEST(VirtualConsole, WritesAtCursorAndScrollsTheWindow) {
    VirtualConsole con;
    con.setWindow(22, 25);
    con.gotoXY(1, 4);
    con.write("last\nnext");
    // the window scrolled: "last" moved up to line 24, "next" is on line 25
    EXPECT_EQ(con.text(1, 24, 4), "last");
    EXPECT_EQ(con.text(1, 25, 4), "next");
    EXPECT_EQ(con.whereY(), 4);
    con.setWindow(1, 25);
    EXPECT_EQ(con.line(1), std::string(80, ' '));
}

TEST(VirtualConsole, ScriptedKeysRunOut) {
    VirtualConsole con;
    con.functionKey(10);
    EXPECT_TRUE(con.keyPressed());
    // F10 arrives as two reads, 0 and then scan code 68.
    EXPECT_EQ(con.readKey(), 0);
    EXPECT_EQ(con.readKey(), 68);
    EXPECT_FALSE(con.keyPressed());
    EXPECT_THROW(con.readKey(), OutOfKeys);
}
