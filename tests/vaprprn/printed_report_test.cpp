// A printed report as the report channel sends it, read back: the form feeds
// that FF 1 puts after the boundary-conditions report give one sheet each,
// and every line stands where the printer puts it.
#include "platform/printer_table.h"
#include "printout_fixture.h"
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
            std::vector<std::string> expected = forms[sheet];
            if (pr == 8) {
                // the six set-up sequences lead every report: no characters
                const std::string init = ESC + "('$2" + ESC + ")' 1" + ESC + "[;64 G" + ESC + "[10u" + ESC + "[7`" + ESC + "[0t";
                for (std::string& line : expected)
                    for (std::size_t at; (at = line.find(init)) != std::string::npos;) line.erase(at, init.size());
            }
            while (!expected.empty() && expected.back().empty()) expected.pop_back();
            EXPECT_EQ(sheetLines(r.pages[sheet]), expected) << "PR " << pr << ", sheet " << sheet + 1;
        }
        // the second sheet begins with the line end after the form feed
        EXPECT_EQ(sheetLines(r.pages[1]).at(1), std::string(79, '_')) << "PR " << pr;
    }
}

} // namespace
} // namespace vaprix::vaprprn::test
