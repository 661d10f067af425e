// F9 in the menu on the demo project: the assessment screen, then the
// report heading and the chosen reports where the summary goes, then the
// Glaser diagrams where the profile diagram goes (the screen when it goes
// nowhere); a construction the assessments refuse; and the diagrams after
// a batch run's assessments.
#include "graphics/graphics_fixture.h"
#include "platform/virtual_console.h"
#include "shell/menu_loop.h"
#include "shell/program.h"
#include "shell/startup.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <filesystem>

namespace vaprix::test {
namespace {

namespace fs = std::filesystem;

constexpr const char* kPageEnd = "\x1B*rB";   // of a raster page, printer type 6

int count(const std::string& text, const std::string& what) {
    int n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

// The demo project in a fresh folder, started with the parameters and the
// arguments; screen diagrams are recorded, printouts go to printer.out.
struct Demo {
    TempDir dir;
    VirtualConsole con;
    FakePresenter* presenter = nullptr;
    std::unique_ptr<Program> program;

    Demo(const std::string& SI, const std::string& PI, std::vector<std::string> args = {}) {
        putFile("VAPRWORK.PRM", "AD 3\r\nPR 6\r\nFF 1\r\nSI " + SI + "\r\nPI " + PI + "\r\n");
        for (const char* name : {"VAPRWORK.WAL", "VAPRWORK.BOC", "VAPRWORK.PRT"})
            fs::copy_file(TempDir::source(std::string("examples/demo/") + name), name);
        auto shown = std::make_unique<FakePresenter>();
        presenter = shown.get();
        program = std::make_unique<Program>(con, std::move(args), makePrinterPort("printer.out"), std::move(shown));
    }
    std::string printed() const { return fileBytes("printer.out"); }
};

TEST(AssessmentAction, ReportsAndDiagramsGoWhereTheSelectionSendsThem) {
    struct Case {
        const char* what;
        const char* SI;
        const char* PI;
        const char* choices;   // keys on the screen before leaving it
        int screenWaits;       // reports and diagrams shown on the screen, and full screens
        int shown, pages;      // diagrams on the screen, on the printer
        bool reportsPrinted;
    };
    const Case cases[] = {
        {"the demo's selection: all on the screen", "423", "0", "", 4 + 3 + 4, 3, 0, false},
        {"summary and profile diagram printed", "0", "20", "", 0, 0, 3, true},
        {"summary printed, profile diagram nowhere", "0", "4", "", 3, 3, 0, true},
        {"no diagrams chosen", "423", "0", "{Left}{Enter}", 4 + 4, 0, 0, false},
        {"only DIN 4108-2: no diagram of its own", "0", "20", "{Enter}{Right}{Enter}", 0, 0, 0, true},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Demo d(k.SI, k.PI);
        startUp(*d.program);
        const std::string wall = fileBytes("VAPRWORK.WAL");
        d.con.functionKey(9);
        for (const char* key = k.choices; *key;) {
            const std::string rest(key);
            if (rest.rfind("{Left}", 0) == 0) { d.con.extended(scan::Left); key += 6; }
            else if (rest.rfind("{Right}", 0) == 0) { d.con.extended(scan::Right); key += 7; }
            else { d.con.key(kKeyEnter); key += 7; }
        }
        d.con.key(kKeyEsc);
        d.con.key(kKeyEnter);   // the name as it stands
        for (int i = 0; i < k.screenWaits; ++i) d.con.key('x');
        d.con.functionKey(10);
        d.con.functionKey(10);
        d.con.takeWritten();
        runMainLoop(*d.program);
        EXPECT_EQ(d.con.keysLeft(), 0u);
        EXPECT_TRUE(d.program->quit);
        EXPECT_EQ(static_cast<int>(d.presenter->shown.size()), k.shown);
        const std::string printed = d.printed();
        EXPECT_EQ(count(printed, kPageEnd), k.pages);
        EXPECT_EQ(fileBytes("VAPRWORK.WAL"), wall) << "nothing changed in the file: nothing saved";

        // the heading first, then the reports in their order, where they went
        const std::string& heading = d.program->project.heading.lines[1];
        const std::string out = k.reportsPrinted ? printed : d.con.takeWritten();
        const std::size_t first = out.find(heading);
        ASSERT_NE(first, std::string::npos);
        const std::size_t din3 = out.find("Verdict DIN 4108-3:2018-10: FAILS");
        const std::size_t din2 = out.find("Verdict DIN 4108-2:2013-02: MEETS");
        EXPECT_LT(first, din2);
        if (k.choices[0] == '\0' || k.choices[1] == 'L') {
            EXPECT_LT(first, din3);
            EXPECT_LT(din3, din2);
        } else {
            EXPECT_EQ(din3, std::string::npos) << "not chosen";
        }
        if (k.pages > 0) {
            EXPECT_LT(din2, printed.find(kPageEnd)) << "the diagrams after the reports";
        }
    }
}

TEST(AssessmentAction, ADensityOutOfItsBoundsIsRefusedUnderTheStatusBlock) {
    Demo d("423", "0");
    std::string wall = fileBytes("VAPRWORK.WAL");
    wall.insert(wall.find("LA   Rock wool"), "LX RHO 0\r\n");
    putFile("VAPRWORK.WAL", wall);
    startUp(*d.program);
    d.con.functionKey(9);
    d.con.key(kKeyEsc);
    d.con.key(kKeyEnter);
    // the screen as it waits for the key back to the menu
    EXPECT_THROW(runMainLoop(*d.program), OutOfKeys);
    EXPECT_EQ(d.con.line(2).substr(24, 16), "          VAPRIX");
    EXPECT_EQ(d.con.line(12).substr(49, 12), "VAPRWORK.WAL") << "the status block names the file";
    EXPECT_EQ(d.con.line(18).substr(0, 53), "Layer 1 (Clinker 2000): dry density RHO 0 is below 1.");
    EXPECT_EQ(d.con.line(19).substr(0, 36), "Press any key to return to the menu.");
    const std::string written = d.con.takeWritten();
    EXPECT_NE(written.find("Layer 1 (Clinker 2000): dry density RHO 0 is below 1."), std::string::npos);
    EXPECT_EQ(written.find("Verdict"), std::string::npos) << "no report";
    EXPECT_TRUE(d.presenter->shown.empty());

    d.con.key('x');   // back to the menu
    d.con.functionKey(10);
    d.con.functionKey(10);
    runMainLoop(*d.program);
    EXPECT_EQ(d.con.keysLeft(), 0u);
    EXPECT_TRUE(d.program->quit);
}

TEST(AssessmentAction, ABatchRunDrawsTheDiagramsWhenTheProfileDiagramIsSelected) {
    // the printed pages of a batch run on the printer alone, with and without --assess
    auto pages = [](const char* PI, bool assess) {
        std::vector<std::string> args;
        if (assess) args = {"--assess", "all"};
        for (const char* a : {"VAPRWORK", "VAPRWORK", "VAPRWORK", "0", PI}) args.push_back(a);
        Demo d("0", PI, args);
        EXPECT_EQ(runProgram(*d.program), 0);
        return count(d.printed(), kPageEnd);
    };
    EXPECT_EQ(pages("20", true) - pages("20", false), 3) << "report 5 printed: three Glaser pages after the run's";
    EXPECT_EQ(pages("4", true), 0) << "report 5 nowhere: none";
}

} // namespace
} // namespace vaprix::test
