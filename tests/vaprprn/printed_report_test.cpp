// A printed report as the report channel sends it, read back: the form feeds
// that FF 1 puts after the boundary-conditions report give one sheet each,
// and every line stands where the printer puts it.
#include "assess/assess_fixture.h"
#include "platform/printer_table.h"
#include "printout_fixture.h"
#include "reports/assessment_reports.h"
#include "reports/report_fixture.h"
#include "reports/input_reports.h"

namespace vaprix::vaprprn::test {
namespace {

using vaprix::test::ReportFixture;

BoundaryConditions twoPeriods() {
    BoundaryConditions b;
    b.fileName = "WINTER.BOC";
    b.comment = "Two periods";
    b.NC = 1;
    b.NS = 10;
    b.P = 2;
    b.periods[1] = {"Winter", 60, -10, 208, 20, 1169, 80, 50};
    b.periods[2] = {"Spring", 30, 5, 697, 20, 1169, 80, 50};
    return b;
}

// The lines of each form the printer got, split at its form feeds.
std::vector<std::vector<std::string>> formsOf(const std::string& sent) {
    std::vector<std::vector<std::string>> forms;
    std::size_t from = 0;
    for (;;) {
        const std::size_t ff = sent.find('\f', from);
        forms.push_back(ReportFixture::split(sent.substr(from, ff == std::string::npos ? ff : ff - from), "\r\n"));
        if (ff == std::string::npos) return forms;
        from = ff + 1;
    }
}

// What a sheet shows of the lines sent to it: PR 8's six set-up sequences,
// which lead every report, print no characters; nothing after the last line.
std::vector<std::string> printedLines(std::vector<std::string> lines, int pr) {
    if (pr == 8) {
        const std::string init = ESC + "('$2" + ESC + ")' 1" + ESC + "[;64 G" + ESC + "[10u" + ESC + "[7`" + ESC + "[0t";
        for (std::string& line : lines)
            for (std::size_t at; (at = line.find(init)) != std::string::npos;) line.erase(at, init.size());
    }
    while (!lines.empty() && lines.back().empty()) lines.pop_back();
    return lines;
}

TEST(PrintedReport, TwoFormFeedsGiveThreeSheetsWithEveryLineInItsPlace) {
    for (int pr = 1; pr <= printerTypeCount(); ++pr) {
        ReportFixture f;
        f.settings.PR = pr;
        f.settings.FF = 1;
        writeBoundaryReport(f.out, twoPeriods(), kPrinterDevice);
        writeBoundaryReport(f.out, twoPeriods(), kPrinterDevice);
        ReportHeading heading;
        heading.lines[1] = "Report heading line 1";
        printReportHeading(f.out, heading, kPrinterDevice);
        const std::string sent = f.printer.bytes;
        ASSERT_EQ(std::count(sent.begin(), sent.end(), '\f'), 2) << "PR " << pr;

        const Rendering r = renderPrinterStream(sent, pr);
        EXPECT_TRUE(noWarnings(r)) << "PR " << pr;   // PR 8's initialisation is taken as it is
        const auto forms = formsOf(sent);
        ASSERT_EQ(r.pages.size(), 3u) << "PR " << pr;
        for (std::size_t sheet = 0; sheet < 3; ++sheet) {
            EXPECT_EQ(sheetLines(r.pages[sheet]), printedLines(forms[sheet], pr)) << "PR " << pr << ", sheet " << sheet + 1;
        }
        // the second sheet begins with the line end after the form feed
        EXPECT_EQ(sheetLines(r.pages[1]).at(1), std::string(79, '_')) << "PR " << pr;
    }
}

// The assessments printed on every printer type: the heading and the four
// reports, each ended by its form feed, every line where the printer puts it.
TEST(PrintedReport, TheAssessmentsOneSheetEach) {
    const Project roof = vaprix::test::example("flat-roof", "FLATROOF");
    const AssessmentResults results = assessProject(roof, vaprix::test::standards(), {true, true, true});
    for (int pr = 1; pr <= printerTypeCount(); ++pr) {
        ReportFixture f;
        f.settings.PR = pr;
        f.settings.FF = 1;
        writeAssessmentReports(f.out, roof, results, kPrinterDevice);
        const std::string sent = f.printer.bytes;
        ASSERT_EQ(std::count(sent.begin(), sent.end(), '\f'), 4) << "PR " << pr;
        const Rendering r = renderPrinterStream(sent, pr);
        EXPECT_TRUE(noWarnings(r)) << "PR " << pr;
        ASSERT_EQ(r.pages.size(), 4u) << "PR " << pr << ": nothing after the last form feed";
        const auto forms = formsOf(sent);
        for (std::size_t sheet = 0; sheet < 4; ++sheet) {
            EXPECT_EQ(sheetLines(r.pages[sheet]), printedLines(forms[sheet], pr)) << "PR " << pr << ", sheet " << sheet + 1;
        }
    }
}

} // namespace
} // namespace vaprix::vaprprn::test
