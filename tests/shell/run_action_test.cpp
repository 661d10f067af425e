/*
 * Runs whole program actions, from the menu and in batch, without real devices. The fixture builds
 * a Program around a scripted console, a printer that keeps its bytes and a presenter that keeps
 * what it is shown. A test sets up a project, queues the keys that the run will wait for, calls
 * runFromMenu or runBatch, and then looks at the screen rows, the keys left, the printed bytes,
 * the return status or the quit flag.
 */
#include "shell/run_action.h"

#include "graphics/graphics_fixture.h"
#include "run/run_fixture.h"
#include "support/temp_dir.h"
#include "shell/program.h"

#include <gtest/gtest.h>

namespace vaprix::test {
namespace {

// Keys typed ahead are not seen by the checks between the stages, so that
// they reach the wait they are meant for.
struct NoTypeAheadConsole : VirtualConsole {
    bool keyPressed() override { return false; }
};

// Program owns the printer and the presenter; the raw pointers only observe them and are valid as
// long as program lives. The console is declared before program, so it is destroyed after it.
struct ActionFixture {
    NoTypeAheadConsole console;
    CapturePrinter* printer = nullptr;
    FakePresenter* presenter = nullptr;
    std::unique_ptr<Program> program;

    explicit ActionFixture(Project project) {
        auto port = std::make_unique<CapturePrinter>();
        // The pointer has to be taken before the move below, which leaves port empty.
        printer = port.get();
        auto shown = std::make_unique<FakePresenter>();
        presenter = shown.get();
        program = std::make_unique<Program>(console, std::vector<std::string>{}, std::move(port), std::move(shown));
        program->messages = reportMessages();
        program->project = std::move(project);
        // The masks choose the reports, and flagsFromMasks carries them over into the flags. A
        // test that changes a mask later must call it again.
        program->settings.SI = 0;
        program->settings.PI = bit(3);
        flagsFromMasks(program->settings);
    }
};


TEST(RunAction, ARefusedMenuRunSaysWhyAndWaitsForAKey) {
    Project project = smallProject(1, 1, 2);
    project.construction.layers[2].LA = 0;
    ActionFixture f(project);
    // The key is queued first because the run blocks on it; no keys left afterwards proves that
    // the wait took place.
    f.console.key('x');
    runFromMenu(*f.program, 0);
    EXPECT_EQ(f.console.line(18).substr(0, 65), "Layer 2 (Layer 2): thermal conductivity lambda 0 is below 0.0001.");
    EXPECT_EQ(f.console.keysLeft(), 0u);
    EXPECT_FALSE(f.program->quit);
    EXPECT_TRUE(f.printer->bytes.empty());
}

TEST(RunAction, ARefusalLongerThanALineIsShownWhole) {
    Project project = smallProject(1, 1, 2);
    // This is a subnormal double with few significant bits, so it prints as 9.99989e-321 and makes
    // the message long.
    project.construction.right.alpha = 1e-320;
    ActionFixture f(project);
    f.console.key('x');
    runFromMenu(*f.program, 0);
    // The first part has 78 characters and two blanks fill the 80 columns. "0.001." no longer
    // fits, so it wraps to row 18. A one-row refusal stands on row 18 alone, so the longer one
    // starts a row higher.
    EXPECT_EQ(f.console.line(17), "Right surface (Outside): heat transfer coefficient alpha 9.99989e-321 is below" +
                                      std::string(2, ' '));
    EXPECT_EQ(f.console.line(18).substr(0, 7), "0.001. ");
    EXPECT_EQ(f.console.line(19).substr(0, 36), "Press any key to return to the menu.");
}

TEST(RunAction, BatchStatusSaysWhetherTheRunWasMade) {
    {
        ActionFixture f(smallProject(1, 2, 3));
        EXPECT_EQ(runBatch(*f.program), 0);
        EXPECT_NE(f.printer->bytes.find("Moisture over the run"), std::string::npos);
    }
    {
        Project project = smallProject(1, 2, 3);
        // One missing value in a period is enough for status 1, and nothing may reach the printer.
        project.boundary.periods[2].t1 = NOT_GIVEN;
        ActionFixture f(project);
        EXPECT_EQ(runBatch(*f.program), 1);
        EXPECT_TRUE(f.printer->bytes.empty());
    }
}

TEST(RunAction, TooMuchLayersEndsTheBatchRunWithAFailureAndTheMenuAfterAKey) {
    {
        ActionFixture f(thirtyStoringLayers());
        testing::internal::CaptureStderr();
        EXPECT_EQ(runBatch(*f.program), 1);
        EXPECT_EQ(testing::internal::GetCapturedStderr(), "VAPRIX: too much layers - stop\n");
    }
    {
        ActionFixture f(thirtyStoringLayers());
        f.console.key('x');
        runFromMenu(*f.program, 0);
        EXPECT_EQ(f.console.keysLeft(), 0u);
        // Unlike a refused project, which leaves quit false, this failure ends the program once
        // the key is pressed.
        EXPECT_TRUE(f.program->quit);
    }
}

TEST(RunAction, MenuAndBatchRunsDrawTheirDiagramsWithTheProgramsDevices) {
    TempDir dir;   // the font comes from the program's data files
    {
        ActionFixture f(smallProject(1, 2, 3));
        f.program->settings.SI = bit(9);
        f.program->settings.PI = 0;
        flagsFromMasks(f.program->settings);
        f.console.key('x');
        runFromMenu(*f.program, 0);
        EXPECT_EQ(f.presenter->shown.size(), 1u) << "the bar chart, at its key wait";
        EXPECT_EQ(f.console.keysLeft(), 0u);
    }
    {
        ActionFixture f(smallProject(1, 2, 3));
        f.program->settings.PR = 4;
        f.program->settings.SI = 0;
        f.program->settings.PI = bit(9);
        flagsFromMasks(f.program->settings);
        EXPECT_EQ(runBatch(*f.program), 0);
        // The literal is split after \x1B because a hex escape takes in all hex digits that
        // follow, and the 3 would become part of it.
        EXPECT_NE(f.printer->bytes.find("\n\r\x1B" "3\x18\x1BK\xE0\x01"), std::string::npos) << "a printed page";
        EXPECT_TRUE(f.presenter->shown.empty());
    }
}

} // namespace
} // namespace vaprix::test
