/*
 * Checks the screen side of the graphics: which memory bits a line sets for each adapter, when a
 * finished diagram is shown, where keys come from meanwhile, and how a window or PNG files are
 * chosen as output. The fixture joins GraphicsDevices to a recording presenter and a
 * DiagramKeyConsole that wraps the text console. Tests draw through the layer in world
 * coordinates, then look at the surface or at the images the presenter received. A diagram is
 * shown at the first key read or, failing that, on close, so the order of these calls matters.
 */
#include "graphics/diagram_files.h"
#include "graphics/diagram_window.h"
#include "graphics/graphics_devices.h"
#include "graphics/graphics_error.h"
#include "graphics/presenter_choice.h"
#include "graphics_fixture.h"
#include "platform/stream_console.h"
#include "platform/virtual_console.h"
#include "ui/settings.h"
#include "support/temp_dir.h"
#include <gtest/gtest.h>
#include <bit>
#include <cstdlib>
#include <fstream>

using namespace vaprix;
using namespace vaprix::test;

namespace {

// the world coordinate of device dot d in the window a device opens with
constexpr double at(double d) { return d + 0.5; }

// Member order matters: dir is set up before the constructor installs the font, and devices comes
// last so that it is destroyed before the settings, console and port it was built with.
struct ScreenTest : ::testing::Test {
    TempDir dir;
    Settings settings;
    VirtualConsole text;
    DiagramKeyConsole console{text};
    FakePrinterPort port;
    // Not owned: devices owns the presenter, so the pointer is good only as long as devices lives.
    FakePresenter* presenter = nullptr;
    std::unique_ptr<GraphicsDevices> devices;

    ScreenTest() {
        installDeliveredFont();
        auto p = std::make_unique<FakePresenter>();
        // Taken before the move, which leaves p null.
        presenter = p.get();
        devices = std::make_unique<GraphicsDevices>(settings, console, port, "8x8.fon", std::move(p));
    }
    GraphicsLayer& layer() { return devices->layer(); }
    // Call only after openScreen has returned true, since the surface pointer is dereferenced
    // unchecked.
    const ScreenSurface& surface() { return *devices->screen().surface(); }
    // The adapter number is set after the devices were built, so a test can switch adapters with
    // the same fixture. Returns false for a refused adapter, which lets callers test that case
    // too.
    bool openScreen(int adapter) {
        settings.AD = adapter;
        layer().SelectDevice(kGraphicsScreen);
        return layer().OpenGraphics();
    }
    // Each dot is one bit. The count runs over the whole memory, so a stray dot anywhere spoils an
    // expected total.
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
        EXPECT_EQ(layer().state(kGraphicsScreen).maxX, c.width - 1);
        layer().CloseGraphics();
    }
}

// In the four-bank layout row r from the top lies in bank r % 4, as that bank's row r / 4, with
// banks 0x2000 apart. The bottom row 399 is thus row 99 of bank 3, at 0x6000 + 80 * 99.
TEST_F(ScreenTest, AdapterTwoCornerDotsInTheFourBanks) {
    ASSERT_TRUE(openScreen(2));
    // A line with equal ends stands for a single dot. Adapter 2 lights it, although its longer
    // lines leave out their last dot.
    layer().DrawLine(at(0), at(399), at(0), at(399));   // top-left
    EXPECT_EQ(surface().memory()[0], 0x80);
    layer().DrawLine(at(639), at(0), at(639), at(0));   // bottom-right
    EXPECT_EQ(surface().memory()[0x6000 + 80 * 99 + 79], 0x01);
    EXPECT_EQ(litDots(), 2);
    // row 5 from the top: bank 1, its row 1
    layer().DrawLine(at(8), at(394), at(8), at(394));
    EXPECT_EQ(surface().memory()[0x2000 + 80 + 1], 0x80);
}

TEST_F(ScreenTest, AdapterTwoUsesTheOpenSoftwareLineOthersIncludeTheEnd) {
    ASSERT_TRUE(openScreen(2));
    layer().DrawLine(at(0), at(0), at(639), at(399));
    EXPECT_FALSE(surface().dot(639, 0));
    // The line moves along one axis at a time, so it takes 639 + 399 = 1038 steps; the start is
    // lit and the end is not. Adapter 4 below also lights the end, hence the + 1 there.
    EXPECT_EQ(litDots(), 639 + 399);
    layer().CloseGraphics();
    ASSERT_TRUE(openScreen(4));
    layer().DrawLine(at(0), at(0), at(719), at(347));   // ends at the top-right corner
    EXPECT_TRUE(surface().dot(719, 0));
    EXPECT_TRUE(surface().dot(0, 347));
    EXPECT_EQ(litDots(), 719 + 347 + 1);
}

TEST_F(ScreenTest, UnknownAdapterIsRefusedAndNothingIsDrawn) {
    for (int adapter : {0, 5, 99}) {
        EXPECT_FALSE(openScreen(adapter));
        EXPECT_NE(text.takeWritten().find("Graphics adapter " + std::to_string(adapter) + " is not one of 1 to 4"),
                  std::string::npos);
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
    // World y grows upwards while image rows count from the top, so the line at y = 0 is in row
    // 199.
    EXPECT_TRUE(presenter->shown[0].lit(0, 199));
    EXPECT_TRUE(presenter->shown[0].lit(639, 199));
    layer().CloseGraphics();
    EXPECT_EQ(presenter->shown.size(), 1u);
    EXPECT_EQ(presenter->closes, 1);
    // without a key wait the picture is shown when the device is closed
    ASSERT_TRUE(openScreen(1));
    layer().DrawLine(at(0), at(0), at(0), at(199));
    layer().CloseGraphics();
    // The presenter is the same one as before, so this count includes the first diagram.
    ASSERT_EQ(presenter->shown.size(), 2u);
    EXPECT_TRUE(presenter->shown[1].lit(0, 0));
}

// Discarding differs from closing in that the picture is dropped. The second half repeats this for
// the printer, where the page must be released without a byte reaching the port.
TEST_F(ScreenTest, ADiscardedDiagramIsNeitherShownNorPrintedAndTheScreenLeavesGraphics) {
    ASSERT_TRUE(openScreen(1));
    layer().DrawLine(at(0), at(0), at(639), at(0));
    layer().DiscardGraphics();
    EXPECT_TRUE(presenter->shown.empty());
    EXPECT_EQ(presenter->closes, 1);
    EXPECT_FALSE(devices->screen().diagramShown()) << "a later key wait shows nothing";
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
    // An extended key arrives as two codes, a zero and then the scan code, and needs two reads.
    presenter->windowKeys.keys = {0, 59};   // F1 in the window
    text.type("t");
    ASSERT_TRUE(openScreen(3));
    EXPECT_TRUE(console.keyPressed());
    EXPECT_EQ(console.readKey(), 0);   // the diagram's wait takes the leading zero
    // The window goes away between the two codes. The 59 must still come before the keyboard's
    // 't', or the zero already read would be paired with the wrong code.
    layer().CloseGraphics();
    EXPECT_EQ(console.readKey(), 59) << "the second code follows from the window";
    EXPECT_EQ(console.readKey(), 't') << "then the keyboard again";
}

TEST_F(ScreenTest, KeysTypedOnTheTextConsoleCountWhileTheWindowShowsTheDiagram) {
    presenter->hasWindow = true;
    text.extended(72);   // Up on the text console, the window has no key
    ASSERT_TRUE(openScreen(1));
    EXPECT_EQ(console.readKey(), 0);
    // A window key is put between the two halves of Up. The next read must stay with the source
    // that gave the zero, and only then turn to the window.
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
        // Stays valid after the move below, because moving a unique_ptr does not move the object
        // it owns.
        FakePresenter& shown = *presenter;
        presenter->hasWindow = true;   // a window without keys
        GraphicsDevices devices(settings, console, port, "8x8.fon", std::move(presenter));
        EXPECT_FALSE(console.keysCanCome());
        devices.layer().SelectDevice(kGraphicsScreen);
        ASSERT_TRUE(devices.layer().OpenGraphics());
        // With no keyboard and no window keys, waiting would never end. The returned value is left
        // unchecked; what counts is that the call comes back after showing the diagram.
        console.readKey();
        EXPECT_EQ(shown.shown.size(), 1u) << "the diagram is shown all the same";
        devices.layer().CloseGraphics();
    }
    // The inner block has already destroyed the console that writes to out. Closing a tmpfile also
    // deletes it.
    std::fclose(out);
}

// "window" and "png" decide by themselves. Otherwise a window is chosen only if both SDL and a
// display are there, and files in the remaining cases.
TEST(PresenterChoice, SettingDisplayAndBuild) {
    struct Case { const char* setting; bool sdl, display; PresenterKind kind; };
    const Case cases[] = {
        {"window", false, false, PresenterKind::Window},   // asked for: fails loudly if it cannot open
        {"png", true, true, PresenterKind::Png},
        {"", true, true, PresenterKind::AutoWindow},
        {"", true, false, PresenterKind::Png},
        {"", false, true, PresenterKind::Png},
        {"WINDOW", true, false, PresenterKind::Png},       // unknown words count as unset
    };
    for (const Case& c : cases) EXPECT_EQ(choosePresenter(c.setting, c.sdl, c.display), c.kind) << c.setting;
}

// SDL reads its video driver from the environment; a driver that does not
// exist makes the window fail the way a missing display does.
struct NoVideo {
    std::string old;
    // Tells a variable that was unset from one set to nothing; old is empty in both cases.
    bool had;
    // The old value is copied before setenv, which may invalidate the pointer getenv returned.
    NoVideo() : had(std::getenv("SDL_VIDEODRIVER") != nullptr) {
        if (had) old = std::getenv("SDL_VIDEODRIVER");
        setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
    }
    ~NoVideo() { had ? setenv("SDL_VIDEODRIVER", old.c_str(), 1) : unsetenv("SDL_VIDEODRIVER"); }
};

// Built without a fallback, the window has nowhere else to go, so a failed open must throw.
TEST(WindowPresenter, AskedForWindowThatCannotOpenIsAGraphicsError) {
    NoVideo noVideo;
    WindowPresenter window;
    try {
        window.open(640, 200);
        FAIL() << "the window opened";
    } catch (const GraphicsFatal& e) {
        // rfind with position 0 looks only at the start, so this is a test for the prefix.
        EXPECT_EQ(std::string(e.what()).rfind("Graphics error: ", 0), 0u) << e.what();
        EXPECT_GT(std::string(e.what()).size(), std::string("Graphics error: ").size()) << "with the library's message";
        EXPECT_TRUE(e.waitForEnter());
    }
}

TEST(WindowPresenter, ChosenForWantOfASettingFallsBackToFiles) {
    NoVideo noVideo;
    TempDir dir;
    VirtualConsole text;
    auto files = std::make_unique<PngPresenter>(text, "");
    // Kept to ask for the file name later, since the window takes over ownership.
    PngPresenter* png = files.get();
    WindowPresenter window(&text, std::move(files));
    window.open(640, 200);
    EXPECT_TRUE(window.usingFallback());
    EXPECT_EQ(window.keySource(), nullptr) << "keys come from the keyboard";
    window.show(ScreenSurface(640, 200, ScreenSurface::Layout::Rows).image());
    EXPECT_EQ(png->lastFile(), "./diagram-0001.png");
}

TEST(PngPresenter, NumbersFilesAndKeepsEarlierOnes) {
    TempDir dir;
    std::filesystem::create_directory("out");
    // The temporary stream closes at the end of this statement, so the file exists before the
    // first show. That makes the two images numbers 2 and 3.
    std::ofstream("out/diagram-0001.png") << "an earlier run";
    VirtualConsole text;
    PngPresenter png(text, "out");
    const ScreenImage image = ScreenSurface(16, 8, ScreenSurface::Layout::Rows).image();
    png.show(image);
    png.show(image);
    EXPECT_EQ(png.lastFile(), "out/diagram-0003.png");
    EXPECT_TRUE(std::filesystem::exists("out/diagram-0002.png"));
    EXPECT_EQ(text.line(1).substr(0, 39), "Diagram written to out/diagram-0003.png");
    std::ifstream earlier("out/diagram-0001.png");
    std::string kept;
    std::getline(earlier, kept);
    EXPECT_EQ(kept, "an earlier run");
}

TEST(PngPresenter, MissingFolderIsReportedNotFatal) {
    TempDir dir;
    VirtualConsole text;
    PngPresenter png(text, "no/such/folder");
    png.show(ScreenSurface(16, 8, ScreenSurface::Layout::Rows).image());
    EXPECT_EQ(png.lastFile(), "");
    // Only the part up to the colon is compared, leaving the reason that follows open.
    EXPECT_EQ(text.line(1).rfind("Diagram not written to no/such/folder/diagram-0001.png: ", 0), 0u) << text.line(1);
}

} // namespace
