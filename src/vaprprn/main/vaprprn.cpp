// vaprprn: shows what VAPRIX sent to its printer as PDF pages or PNG pictures.
// The bytes are read whole (from a file or, in a printer pipe, from standard
// input until VAPRIX closes it), read into sheets, and drawn.
#include "platform/io_error.h"
#include "platform/standard_streams.h"
#include "vaprprn/command_line.h"
#include "vaprprn/page_numbers.h"
#include "vaprprn/page_writer.h"
#include "vaprprn/render_stream.h"
#include "vaprprn/stream_input.h"

#include <csignal>
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

namespace {

using namespace vaprix::vaprprn;

constexpr std::size_t kShownWarnings = 20;

void reportWarnings(const Rendering& r) {
    std::size_t shown = 0;
    for (const StreamWarning& w : r.warnings) {
        if (shown++ == kShownWarnings) break;
        std::fprintf(stderr, "vaprprn: byte %zu: %s\n", w.offset, w.what.c_str());
    }
    if (r.warningCount > kShownWarnings)
        std::fprintf(stderr, "vaprprn: %zu more places skipped\n", r.warningCount - kShownWarnings);
}

int render(const Options& o) {
    const std::string bytes = readPrinterStream(o.input);
    Rendering r = renderPrinterStream(bytes, o.printer, o.sheet);
    reportWarnings(r);
    if (o.pageNumbers) numberPages(r.pages);
    if (o.format == OutputFormat::Pdf)
        writePdf(r.pages, o.output);
    else
        writePngPages(r.pages, o.output, o.dotsPerInch);
    return 0;
}

} // namespace

int main(int argc, char** argv) {
    // before anything is opened, so no file takes a standard stream's number
    vaprix::openClosedStandardStreams();
    const CommandLine c = parseCommandLine(std::vector<std::string>(argv + 1, argv + argc));
    switch (c.action) {
    case CommandLine::Action::Help: std::fputs(helpText().c_str(), stdout); return 0;
    case CommandLine::Action::Refuse:
        std::fprintf(stderr, "vaprprn: %s\n%s", c.problem.c_str(), usageText().c_str());
        return 2;
    case CommandLine::Action::Render: break;
    }
    // Past a limit on the size of files a write fails as on a full disk, and
    // the temporary file goes with the failed run, instead of the signal
    // ending the program there.
    std::signal(SIGXFSZ, SIG_IGN);
    int status = 1;
    try {
        status = render(c.options);
    } catch (const vaprix::IoError& e) {
        std::fprintf(stderr, "vaprprn: %s\n", e.what());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "vaprprn: %s\n", e.what());
    }
    releaseDrawingCaches();
    return status;
}
