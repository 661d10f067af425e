/*
 * Exercises the graphics screen from the drawing calls down to the finished picture, then the
 * presenters that receive it. The fixture joins settings, a key console and a fake presenter into
 * one set of devices; a test picks an adapter, opens the layer, draws in world coordinates and
 * inspects the dot memory or what the fake recorded. Waiting for a key or closing the device hands
 * the picture on, so the order of those calls matters. The later tests take the window and file
 * presenters directly and control their surroundings with environment variables, which are put
 * back afterwards.
 */
#include "graphics/diagram_files.h"
#include "graphics/diagram_window.h"
#include "graphics/graphics_devices.h"
#include "graphics/graphics_error.h"
#include "graphics/presenter_choice.h"
#include "graphics_fixture.h"
#include "platform/io_error.h"
#include "platform/sdl_window.h"
#include "platform/stream_console.h"
#include "platform/virtual_console.h"
#include "ui/settings.h"
#include "ui/text_helpers.h"
#include "support/temp_dir.h"
#include <gtest/gtest.h>
#include <bit>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

using namespace vaprix;
using namespace vaprix::test;

namespace {

// the world coordinate of device dot d in the window a device opens with
constexpr double at(double d) { return d + 0.5; }

// The member order matters: devices is built from settings, console and port, and being declared
// last it is destroyed first, while they still exist.
struct ScreenTest : ::testing::Test {
    TempDir dir;
    Settings settings;
    VirtualConsole text;
    DiagramKeyConsole console{text};
    FakePrinterPort port;
    // A plain view of the fake that devices owns, usable only as long as devices lives.
    FakePresenter* presenter = nullptr;
    std::unique_ptr<GraphicsDevices> devices;

    // The font is installed before the devices that name it are built, and the raw pointer is
    // taken before the move empties p.
    ScreenTest() {
        installDeliveredFont();
        auto p = std::make_unique<FakePresenter>();
        presenter = p.get();
        devices = std::make_unique<GraphicsDevices>(settings, console, port, "8x8.fon", std::move(p));
    }
    GraphicsLayer& layer() { return devices->layer(); }
    // Dereferences the surface without a check, so call it only after openScreen has returned
    // true.
    const ScreenSurface& surface() { return *devices->screen().surface(); }
    // The adapter is set before OpenGraphics, which decides by it. The result is passed on so that
    // a test can also expect a refusal.
    bool openScreen(int adapter) {
        settings.AD = adapter;
        layer().SelectDevice(kGraphicsScreen);
        return layer().OpenGraphics();
    }
    // Counts the set bits of the whole memory, one per dot, so the result does not depend on how
    // the layout orders the rows.
    int litDots() {
        int n = 0;
        for (auto b : surface().memory()) n += std::popcount(b);
        return n;
    }
};

TEST_F(ScreenTest, AdapterSurfaces) {
    struct Case { int adapter, width, height; ScreenSurface::Layout layout; };
    const Case cases[] = {
        {1, 640, 200, ScreenSurface::Layout::Rows},
        {2, 640, 400, ScreenSurface::Layout::FourBanks},
        {3, 640, 400, ScreenSurface::Layout::Rows},
        {4, 720, 348, ScreenSurface::Layout::Rows},
    };
    for (const Case& c : cases) {
        ASSERT_TRUE(openScreen(c.adapter));
        EXPECT_EQ(surface().width(), c.width);
        EXPECT_EQ(surface().height(), c.height);
        EXPECT_EQ(surface().layout(), c.layout);
        // Dots count from 0, so a width of 640 gives a largest x of 639.
        EXPECT_EQ(layer().state(kGraphicsScreen).maxX, c.width - 1);
        // The rounds share one set of devices, so each adapter is closed before the next is
        // opened.
        layer().CloseGraphics();
    }
}

TEST_F(ScreenTest, AdapterTwoCornerDotsInTheFourBanks) {
    ASSERT_TRUE(openScreen(2));
    // World y grows upwards, so 399 is the top row. The leftmost dot of a byte is its highest bit,
    // hence 0x80 in byte 0.
    layer().DrawLine(at(0), at(399), at(0), at(399));   // top-left
    EXPECT_EQ(surface().memory()[0], 0x80);
    layer().DrawLine(at(639), at(0), at(639), at(0));   // bottom-right
    // The bottom row is 399: 399 % 4 = 3 selects the bank at 3 * 0x2000 = 0x6000, and 399 / 4 = 99
    // is the row within it. Column 639 is the last bit of byte 79.
    EXPECT_EQ(surface().memory()[0x6000 + 80 * 99 + 79], 0x01);
    EXPECT_EQ(litDots(), 2);
    // row 5 from the top: bank 1, its row 1
    layer().DrawLine(at(8), at(394), at(8), at(394));
    // World y 394 is row 399 - 394 = 5. Column 8 is the first dot of the second byte, hence the
    // final + 1 and the highest bit.
    EXPECT_EQ(surface().memory()[0x2000 + 80 + 1], 0x80);
}

TEST_F(ScreenTest, AdapterTwoUsesTheOpenSoftwareLineOthersIncludeTheEnd) {
    ASSERT_TRUE(openScreen(2));
    layer().DrawLine(at(0), at(0), at(639), at(399));
    EXPECT_FALSE(surface().dot(639, 0));
    // The line moves one dot across or one dot up at a time, never both at once, so it takes 639 +
    // 399 steps. The start is lit and the end is not, which leaves one dot per step.
    EXPECT_EQ(litDots(), 639 + 399);
    layer().CloseGraphics();
    ASSERT_TRUE(openScreen(4));
    layer().DrawLine(at(0), at(0), at(719), at(347));   // ends at the top-right corner
    EXPECT_TRUE(surface().dot(719, 0));
    EXPECT_TRUE(surface().dot(0, 347));
    // Here the end dot is lit as well, which adds one to the number of steps.
    EXPECT_EQ(litDots(), 719 + 347 + 1);
}

TEST_F(ScreenTest, UnknownAdapterIsRefusedAndNothingIsDrawn) {
    // The values just outside the range 1 to 4 on both sides, and one far beyond it.
    for (int adapter : {0, 5, 99}) {
        EXPECT_FALSE(openScreen(adapter));
        // The number is part of the expected text, so a message from an earlier round cannot
        // satisfy a later one.
        EXPECT_NE(text.takeWritten().find("Graphics adapter " + std::to_string(adapter) + " is not one of 1 to 4"),
                  std::string::npos);
        // Drawing and closing after a refused open must do nothing; the counts after the loop show
        // that the presenter was not even opened.
        layer().DrawLine(0, 0, 10, 10);
        layer().DrawText(0, 0, "x");
        layer().CloseGraphics();
    }
    EXPECT_EQ(presenter->opens, 0);
    EXPECT_TRUE(presenter->shown.empty());
    // the key wait of the diagram still reads the keyboard
    text.type("k");
    EXPECT_EQ(console.readKey(), 'k');
}

TEST_F(ScreenTest, KeyWaitShowsTheDiagramOnceAndCloseDoesNotRepeatIt) {
    ASSERT_TRUE(openScreen(1));
    layer().DrawLine(at(0), at(0), at(639), at(0));
    text.type(" ");
    EXPECT_TRUE(console.keyPressed());
    EXPECT_TRUE(presenter->shown.empty()) << "looking for a key is no wait";
    EXPECT_EQ(console.readKey(), ' ');
    ASSERT_EQ(presenter->shown.size(), 1u);
    // World y 0 is the bottom, which is row 199 of the picture.
    EXPECT_TRUE(presenter->shown[0].lit(0, 199));
    EXPECT_TRUE(presenter->shown[0].lit(639, 199));
    layer().CloseGraphics();
    // The key wait has already shown this diagram, so closing adds no second picture but still
    // closes the presenter.
    EXPECT_EQ(presenter->shown.size(), 1u);
    EXPECT_EQ(presenter->closes, 1);
    // without a key wait the picture is shown when the device is closed
    ASSERT_TRUE(openScreen(1));
    layer().DrawLine(at(0), at(0), at(0), at(199));
    layer().CloseGraphics();
    ASSERT_EQ(presenter->shown.size(), 2u);
    // The vertical line reaches world y 199, the top row, which the first diagram left dark. This
    // tells the second picture from the first.
    EXPECT_TRUE(presenter->shown[1].lit(0, 0));
}

TEST_F(ScreenTest, ADiscardedDiagramIsNeitherShownNorPrintedAndTheScreenLeavesGraphics) {
    ASSERT_TRUE(openScreen(1));
    layer().DrawLine(at(0), at(0), at(639), at(0));
    layer().DiscardGraphics();
    EXPECT_TRUE(presenter->shown.empty());
    EXPECT_EQ(presenter->closes, 1);
    EXPECT_FALSE(devices->screen().diagramShown()) << "a later key wait shows nothing";
    // The same for the printer: the page is dropped before any byte reaches the port.
    settings.PR = 1;
    layer().SelectDevice(kGraphicsPrinter);
    ASSERT_TRUE(layer().OpenGraphics());
    layer().DrawLine(at(0), at(0), at(639), at(0));
    layer().DiscardGraphics();
    EXPECT_EQ(devices->printer().page(), nullptr);
    EXPECT_TRUE(port.bytes.empty());
}

TEST_F(ScreenTest, WindowKeysAreTheProgramsKeysWhileTheDiagramIsShown) {
    presenter->hasWindow = true;
    // A function key arrives as two codes, a zero and then its scan code, which a program fetches
    // with two reads.
    presenter->windowKeys.keys = {0, 59};   // F1 in the window
    text.type("t");
    ASSERT_TRUE(openScreen(3));
    EXPECT_TRUE(console.keyPressed());
    EXPECT_EQ(console.readKey(), 0);   // the diagram's wait takes the leading zero
    // Closing between the two codes is the point of the test: the 59 must still come from the
    // window, or the program would take the waiting 't' for the scan code.
    layer().CloseGraphics();
    EXPECT_EQ(console.readKey(), 59) << "the second code follows from the window";
    EXPECT_EQ(console.readKey(), 't') << "then the keyboard again";
}

TEST_F(ScreenTest, KeysTypedOnTheTextConsoleCountWhileTheWindowShowsTheDiagram) {
    presenter->hasWindow = true;
    text.extended(72);   // Up on the text console, the window has no key
    ASSERT_TRUE(openScreen(1));
    EXPECT_EQ(console.readKey(), 0);
    // The window gets a key between the zero and its scan code. The next read must stay with the
    // text console, or 'w' would be taken for the second half of the Up key.
    presenter->windowKeys.keys = {'w'};
    EXPECT_EQ(console.readKey(), 72) << "the scan code follows its zero";
    EXPECT_EQ(console.readKey(), 'w');
    layer().CloseGraphics();
}

TEST(DiagramKeyConsole, AWaitThatNoOneCanAnswerReturnsAtOnceAlsoWithAWindow) {
    TempDir dir;
    installDeliveredFont();
    Settings settings;
    std::FILE* out = std::tmpfile();
    ASSERT_NE(out, nullptr);
    {
        StreamConsole text(out, -1);   // no keyboard: a scripted run
        DiagramKeyConsole console(text);
        FakePrinterPort port;
        auto presenter = std::make_unique<FakePresenter>();
        // Taken before the move below. The object itself then lives in devices, to the end of this
        // block.
        FakePresenter& shown = *presenter;
        presenter->hasWindow = true;   // a window without keys
        GraphicsDevices devices(settings, console, port, "8x8.fon", std::move(presenter));
        EXPECT_FALSE(console.keysCanCome());
        devices.layer().SelectDevice(kGraphicsScreen);
        ASSERT_TRUE(devices.layer().OpenGraphics());
        // The value does not matter, only that the call returns: a real wait here would hang the
        // test.
        console.readKey();
        EXPECT_EQ(shown.shown.size(), 1u) << "the diagram is shown all the same";
        devices.layer().CloseGraphics();
    }
    // Closed after the block, when the console built on this file is already gone.
    std::fclose(out);
}

TEST(PresenterChoice, SettingInAnyCaseDisplayAndBuild) {
    // In these rows window and png decide alone, whatever the build and the display. Without a
    // usable word a window is chosen only if both sdl and display are true, otherwise files.
    struct Case { const char* setting; bool sdl, display; PresenterKind kind; };
    const Case cases[] = {
        {"window", false, false, PresenterKind::Window},   // asked for: fails loudly if it cannot open
        {"Window", true, false, PresenterKind::Window},    // in any letter case
        {"PNG", true, true, PresenterKind::Png},
        {"", true, true, PresenterKind::AutoWindow},
        {"", true, false, PresenterKind::Png},
        {"", false, true, PresenterKind::Png},
        {"sdl", true, true, PresenterKind::AutoWindow},    // an unknown word counts as unset
        {"sdl", true, false, PresenterKind::Png},
    };
    for (const Case& c : cases)
        EXPECT_EQ(choosePresenter(readGraphicsSetting(c.setting), c.sdl, c.display), c.kind) << c.setting;
}

// One environment variable set (or unset) for a test, put back after it.
class ScopedVariable {
public:
    // A null value unsets the variable. Only the pointer to the name is kept, so the name must
    // outlive the object, as a literal does.
    ScopedVariable(const char* name, const char* value) : name_(name) {
        // The old value is copied first, because the text getenv points to may change with the
        // next setenv.
        if (const char* old = std::getenv(name)) old_ = old;
        value ? setenv(name, value, 1) : unsetenv(name);
    }
    ~ScopedVariable() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

private:
    const char* name_;
    // Empty means the variable was not set, which differs from being set to an empty text: the
    // destructor unsets it in the first case and restores it in the second.
    std::optional<std::string> old_;
};

TEST(PresenterChoice, AnUnknownSettingIsNamed) {
    struct Case { const char* setting; std::string note; };
    const Case cases[] = {
        {"sdl", "VAPRIX_GRAPHICS \"sdl\" is neither window nor png: taken as unset"},
        {"PNG", ""},
        {"", ""},
        {nullptr, ""},
    };
    for (const Case& c : cases) {
        ScopedVariable setting("VAPRIX_GRAPHICS", c.setting);
        EXPECT_EQ(graphicsSettingNote(), c.note) << (c.setting ? c.setting : "unset");
    }
}

// The environment of a machine where a window cannot be seen: no display,
// or one that names no server, and the graphics library left to choose.
struct NoDisplay {
    // Each member changes its variable when it is built and restores it when the struct is
    // destroyed, so the setting lasts as long as the NoDisplay object.
    ScopedVariable display, wayland, driver;
    explicit NoDisplay(const char* displayName = nullptr)
        : display("DISPLAY", displayName), wayland("WAYLAND_DISPLAY", nullptr), driver("SDL_VIDEODRIVER", nullptr) {}
};

// Returns the message of the error that opening raises. If the window does open, the text returned
// matches no expected message, so the comparison in the caller fails and shows why.
std::string graphicsErrorOf(WindowPresenter& window) {
    try {
        window.open(640, 200);
    } catch (const GraphicsFatal& e) {
        EXPECT_TRUE(e.waitForEnter());
        EXPECT_EQ(e.exitStatus(), 1);
        return e.what();
    }
    return "the window opened";
}

TEST(WindowPresenter, AskedForWindowThatCannotBeSeenIsAGraphicsError) {
    if (!SdlWindow::builtIn()) GTEST_SKIP() << "built without SDL2";
    {
        NoDisplay none;
        // Built without a presenter to fall back on, so a failed open has to end in the error.
        WindowPresenter window;
        EXPECT_EQ(graphicsErrorOf(window), "Graphics error: no display for the window (DISPLAY is not set)");
    }
    {
        NoDisplay nowhere(":65535");
        WindowPresenter window;
        // A search limited to position 0 is a test of the beginning; the detail after the display
        // name is left open.
        EXPECT_EQ(graphicsErrorOf(window).rfind("Graphics error: no display for the window (DISPLAY=:65535: ", 0), 0u);
    }
    {
        // a driver that starts without a display and shows nothing
        NoDisplay none;
        // Declared after none, which unset the same variable. It is destroyed first, so the value
        // from before the test is the one restored last.
        ScopedVariable dummy("SDL_VIDEODRIVER", "dummy");
        WindowPresenter window;
        EXPECT_EQ(graphicsErrorOf(window),
                  "Graphics error: no display for the window (SDL_VIDEODRIVER=dummy shows nothing)");
    }
    {
        // no graphics library installed: the error, not a program that cannot start
        WindowPresenter window(nullptr, nullptr, "libvaprix-no-such-library.so.0");
        EXPECT_NE(graphicsErrorOf(window).find("libvaprix-no-such-library.so.0"), std::string::npos);
    }
}

TEST(WindowPresenter, ChosenForWantOfASettingFallsBackToFiles) {
    struct Case { const char* display; const char* library; };
    const Case cases[] = {
        {":65535", kWindowLibrary},                     // a display naming no server
        {":65535", "libvaprix-no-such-library.so.0"},   // no graphics library
    };
    for (const Case& c : cases) {
        NoDisplay nowhere(c.display);
        // A new folder for each round, so both rounds expect the file number 0001.
        TempDir dir;
        VirtualConsole text;
        auto files = std::make_unique<PngPresenter>(text, "");
        // Kept to question the file presenter after the window has taken ownership of it.
        PngPresenter* png = files.get();
        // With a console and a file presenter handed over, the same failures no longer throw: open
        // switches to the files and show passes the picture to them.
        WindowPresenter window(&text, std::move(files), c.library);
        window.open(640, 200);
        EXPECT_TRUE(window.usingFallback()) << c.library;
        EXPECT_EQ(window.keySource(), nullptr) << "keys come from the keyboard";
        window.show(ScreenSurface(640, 200, ScreenSurface::Layout::Rows).image());
        EXPECT_EQ(png->lastFile(), "./diagram-0001.png");
        EXPECT_EQ(text.line(1).substr(0, 37), "Diagram written to ./diagram-0001.png");
    }
}

TEST(PngPresenter, NumbersFilesAndKeepsEarlierOnes) {
    TempDir dir;
    std::filesystem::create_directory("out");
    // Number 1 is taken before the presenter starts, so the two pictures must become 0002 and
    // 0003.
    std::ofstream("out/diagram-0001.png") << "an earlier run";
    VirtualConsole text;
    PngPresenter png(text, "out");
    const ScreenImage image = ScreenSurface(16, 8, ScreenSurface::Layout::Rows).image();
    png.show(image);
    png.show(image);
    EXPECT_EQ(png.lastFile(), "out/diagram-0003.png");
    EXPECT_TRUE(std::filesystem::exists("out/diagram-0002.png"));
    EXPECT_EQ(text.line(1).substr(0, 39), "Diagram written to out/diagram-0003.png");
    // Reading the old file back proves that it was not written over, which its mere existence
    // would not.
    std::ifstream earlier("out/diagram-0001.png");
    std::string kept;
    std::getline(earlier, kept);
    EXPECT_EQ(kept, "an earlier run");
}

// A folder that takes no diagram: in the menus the screen says so whole and
// the diagram waits for its key as any other; in a run nobody can answer it
// is the run-time error naming the file.
TEST(PngPresenter, AFileThatCannotBeWrittenIsSaidWholeOrIsTheRunTimeError) {
    TempDir dir;
    std::ofstream("plain") << "a file, not a folder";
    struct Case { std::string folder; int code; const char* reason; };
    // A vector rather than an array, because the /sys case is added only where that folder exists.
    std::vector<Case> cases = {
        {"no/such/folder", 3, "path not found"},
        {"plain", 3, "path not found"},
    };
    // the kernel's own folder takes no file, not even from root
    if (std::filesystem::is_directory("/sys")) cases.push_back({"/sys", 5, "access denied"});
    // too long for one line: the reason, then the file on a line of its own
    cases.push_back({"no/such/folder/with/a/name/long/enough/to/need/line/of/its/own", 3, "path not found"});
    const ScreenImage image = ScreenSurface(16, 8, ScreenSurface::Layout::Rows).image();
    for (const Case& c : cases) {
        // None of these folders holds a diagram, so the name tried is the one with the first
        // number.
        const std::string file = c.folder + "/diagram-0001.png";
        {
            VirtualConsole text;
            PngPresenter png(text, c.folder);
            png.show(image);
            EXPECT_EQ(png.lastFile(), "");
            std::string said = "Diagram not written to " + file + ": " + c.reason;
            std::vector<std::string> lines = {said};
            // The sentence takes 56 characters besides the folder. With no/such/folder it is 70
            // long and stays on one line; the long folder has 62, which makes 118 and needs the
            // two-line form.
            if (said.size() > 80) lines = {std::string("Diagram not written (") + c.reason + "):", file};
            for (std::size_t l = 0; l < lines.size(); ++l) {
                std::string shown = text.line(static_cast<int>(l) + 1);
                // The console line is compared whole, so the blanks after the text have to go
                // first.
                trimRight(shown);
                EXPECT_EQ(shown, lines[l]);
            }
        }
        {
            VirtualConsole text;
            // With nobody to answer, the same failure must leave show as an IoError instead of a
            // message on the screen.
            text.setAnswerable(false);
            PngPresenter png(text, c.folder);
            try {
                png.show(image);
                // Without this a show that returned normally would pass unnoticed.
                ADD_FAILURE() << c.folder << ": no error";
            } catch (const IoError& e) {
                EXPECT_EQ(e.code(), c.code) << c.folder;
                EXPECT_EQ(e.fileName(), file);
            }
        }
        EXPECT_FALSE(std::filesystem::exists(file));
    }
}

} // namespace
