// vaprrep: the report of a run for the client, as a PDF, from the results
// folder of vaprix --csv.
#include "platform/io_error.h"
#include "platform/standard_streams.h"
#include "platform/visible_text.h"
#include "vaprrep/command_line.h"
#include "vaprrep/csv_table.h"
#include "vaprrep/report_pages.h"
#include "vaprrep/report_writer.h"
#include "vaprrep/results.h"

#include <csignal>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

using namespace vaprix::vaprrep;

// The checks on the period throw before any output is written, so a refused request leaves no
// files behind. A failure leaves as an exception; 0 is the only value returned.
int report(const Options& o) {
    const Results r = readResults(o.results);
    std::vector<int> periods;
    const int most = periodOfMostCondensation(r);
    // Zero stands for no period asked for.
    if (o.period != 0) {
        if (o.period > r.boundary.P)
            throw ResultsError{o.results, "--period " + std::to_string(o.period) + ": the run has " +
                                              std::to_string(r.boundary.P) + " periods"};
        // A period within the run can still lack a profile, so this is tested apart from the
        // range.
        if (!profileOfPeriod(r, o.period))
            throw ResultsError{o.results + "/profiles.csv",
                               "no profile of period " + std::to_string(o.period) +
                                   " (the run records one every output interval of steps)"};
    }
    // The wettest period comes first and the one asked for follows unless it is the same: 2 and 5
    // give both, 2 and 2 give one, 0 and 5 give only 5.
    if (most != 0) periods.push_back(most);
    if (o.period != 0 && o.period != most) periods.push_back(o.period);
    // US Letter in points of 1/72 inch.
    const Paper paper = o.letter ? Paper{612, 792} : Paper{};
    const Report rep(r, paper, periods);
    if (!o.figures.empty()) writeFigureSvgs(rep, r, o.figures);
    writeReportPdf(rep, paper, o.output);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // Comes first, because on POSIX a newly opened file takes the number of a closed standard
    // stream and would then receive its messages.
    vaprix::openClosedStandardStreams();
    const CommandLine c = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (c.action) {
    case CommandLine::Action::Help: std::fputs(helpText().c_str(), stdout); return 0;
    case CommandLine::Action::Refuse:
        std::fprintf(stderr, "vaprrep: %s\n%s", c.problem.c_str(), usageText().c_str());
        return 2;
    case CommandLine::Action::Report: break;
    }
    // past a size limit a write fails as on a full disk, and the temporary file goes
    std::signal(SIGXFSZ, SIG_IGN);
    // Only a finished report changes this, so each handler below just prints and falls through
    // with status 1. A refused command line has its own status, 2.
    int status = 1;
    try {
        status = report(c.options);
    } catch (const ResultsError& e) {
        std::fprintf(stderr, "vaprrep: %s\n", vaprix::visibleText(e.line()).c_str());
    } catch (const vaprix::IoError& e) {
        std::fprintf(stderr, "vaprrep: %s\n", e.what());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vaprrep: %s\n", e.what());
    }
    // The report and its pages are gone by now, as they live inside report(). This point is
    // reached after a caught failure too.
    releaseDrawingCaches();
    return status;
}
