// The drawn diagrams of a whole run: what the printer and the screen get
// from the driver's passes, and a run that stops with a diagram open.
#include "run/graphic_diagrams.h"
#include "graphics/graphics_fixture.h"
#include "graphics/printer_device.h"
#include "graphics/screen_device.h"
#include "run_fixture.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

namespace vaprix::test {
namespace {

// The search resumes one character after each hit, so overlapping occurrences count too: "aa" is
// found twice in "aaa".
long long count(const std::string& text, const std::string& what) {
    long long n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// Keys typed ahead are not seen by the checks between the stages, so that
// they reach the key waits of the diagrams.
struct NoTypeAheadConsole : VirtualConsole {
    bool keyPressed() override { return false; }
};

// Members are built in the order written, and later ones hold on to earlier ones: the channel
// takes console, printer and settings, and the layer takes both devices. Moving a member above
// what it is given would hand over an object not yet built.
struct DrawnRun {
    TempDir dir;
    NoTypeAheadConsole console;
    CapturePrinter printer;
    Settings settings;
    MessageTable messages = reportMessages();
    ReportChannel channel{console, printer, settings};
    ReportContext out{channel, messages, settings};
    FakePresenter presenter;
    ScreenDevice screen{presenter};
    PrinterDevice page{printer};
    GraphicsLayer layer{settings, screen, page, console, "8x8.fon"};
    Project project;

    explicit DrawnRun(Project p) : project(std::move(p)) {
        installDeliveredFont();
        settings.AD = 1;
        settings.PR = 6;
    }
    // The masks alone are not enough: flagsFromMasks has to follow any change to them. Both masks
    // are replaced on each call, so a second call does not add to the first.
    void select(int screenMask, int printerMask) {
        settings.SI = screenMask;
        settings.PI = printerMask;
        flagsFromMasks(settings);
    }
    RunResult run() {
        // The diagrams live only for this call and outlast the driver, which is declared later.
        // What the tests look at afterwards sits in the layer, the devices, the printer and the
        // presenter.
        GraphicDiagrams diagrams(layer, channel, messages, settings);
        RunContext context{out, project, printer, diagrams};
        auto driver = std::make_unique<RunDriver>(context);
        return driver->startRun();
    }
};

TEST(GraphicDiagrams, PrintedDiagramsOfARunArePairedOnPagesAndAHalfPageIsEjectedAtTheEnd) {
    const std::string pageEnd = "\x1B*rB";
    struct Case { int reports; int diagrams; long long feeds; };
    // 6 steps: report 5 at step 1, one sheet of six panels, the moisture map, the bars
    for (const Case& c : {Case{bit(5) | bit(9), 2, 1}, Case{bit(5) | bit(6) | bit(8), 3, 2},
                          Case{bit(5) | bit(6) | bit(8) | bit(9), 4, 2}}) {
        DrawnRun f(smallProject(1, 2, 3));
        f.settings.FF = 1;
        f.select(0, c.reports);
        ASSERT_EQ(f.run().end, RunEnd::Completed);
        EXPECT_EQ(count(f.printer.bytes, "\n\r\x1B*t100R\x1B*r0A"), c.diagrams) << c.reports;
        EXPECT_EQ(f.channel.printedDiagramCount(), c.diagrams);
        // Two diagrams share a page, so 2 diagrams feed one page, while 3 and 4 both feed two;
        // with 3 the second page is the half one.
        EXPECT_EQ(count(f.printer.bytes, pageEnd + "\f"), c.feeds) << "every second page, and a last half page";
        EXPECT_EQ(f.printer.bytes.back(), '\f');
        EXPECT_TRUE(f.presenter.shown.empty());
    }
}

TEST(GraphicDiagrams, TheStripChartPrintsALineForTheHeadingAndEveryStep) {
    DrawnRun f(smallProject(1, 2, 3));
    f.select(0, bit(10));
    ASSERT_EQ(f.run().end, RunEnd::Completed);
    // One line for the heading and 2 periods of 3 steps give 7. The last label reads year 1,
    // period 2, step 3 and 60 days, two periods of 30.
    EXPECT_EQ(count(f.printer.bytes, "\x1B*t100R\x1B*r0A\x1B*b80W"), 7);
    EXPECT_NE(f.printer.bytes.find("  1  2  3   60"), std::string::npos) << "the last step's label";
}

TEST(GraphicDiagrams, OnTheScreenEachDiagramIsShownAtItsKeyWait) {
    DrawnRun f(smallProject(1, 2, 3));
    f.select(bit(5) | bit(6) | bit(8) | bit(9), 0);
    // The keys are queued before the run, one for each diagram; none left at the end shows that
    // each wait took exactly one.
    for (int i = 0; i < 4; ++i) f.console.key(' ');
    ASSERT_EQ(f.run().end, RunEnd::Completed);
    EXPECT_EQ(f.presenter.opens, 4);
    EXPECT_EQ(f.presenter.shown.size(), 4u);
    EXPECT_EQ(f.console.keysLeft(), 0u);
    EXPECT_TRUE(f.printer.bytes.empty());
}

TEST(GraphicDiagrams, ARunThatStopsWithTheMoistureMapOpenDropsItAndKeepsTheStopText) {
    // only report 8: the cut beyond 30 sub-layers happens in its pass
    DrawnRun f(thirtyStoringLayers());
    f.select(bit(8), bit(8));
    const RunResult result = f.run();
    ASSERT_EQ(result.end, RunEnd::TooManyLayers);
    EXPECT_FALSE(f.layer.state(kGraphicsPrinter).open);
    EXPECT_EQ(count(f.printer.bytes, "\x1B*t100R"), 0) << "no half-drawn page is printed";
    const std::string written = f.console.takeWritten();
    EXPECT_NE(written.find(result.text), std::string::npos) << written;

    DrawnRun s(thirtyStoringLayers());
    s.select(bit(8), 0);
    ASSERT_EQ(s.run().end, RunEnd::TooManyLayers);
    EXPECT_FALSE(s.screen.diagramShown()) << "the screen has left graphics";
    EXPECT_TRUE(s.presenter.shown.empty());
    // The presenter must be closed even though no diagram was ever shown, since the run stopped
    // while the map was still being drawn.
    EXPECT_EQ(s.presenter.closes, 1);
}

} // namespace
} // namespace vaprix::test
