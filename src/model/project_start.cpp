#include "model/project_start.h"

#include "model/boundary_file.h"
#include "model/construction_file.h"
#include "model/derive.h"
#include "model/heading_file.h"
#include "platform/io_error.h"
#include "ui/settings.h"

namespace vaprix {

namespace {

constexpr int kFileNotFound = 2, kPathNotFound = 3;

// Reads one file; true when it is not there and the start is interactive,
// which leaves the data as the caller set it up. A file that is there but
// cannot be read is fatal in both modes.
template <class Read>
bool readOrStartNew(const Settings& settings, Read read) {
    try {
        read();
        return false;
    } catch (const IoError& e) {
        bool absent = e.code() == kFileNotFound || e.code() == kPathNotFound;
        if (settings.BatchMode || !absent) throw;
        return true;
    }
}

} // namespace

std::vector<std::string> loadProjectAtStart(const Settings& settings, const MessageTable& messages,
                                            Project& project) {
    std::vector<std::string> started;

    // a file without BL or BR lines keeps the default surfaces
    Construction& c = project.construction;
    newConstruction(c, messages);
    // a file started new is not there: one that appears before it is saved
    // was made by someone else
    if (readOrStartNew(settings, [&] { readConstruction(settings.D4, settings.constructionFile, c); })) {
        started.push_back(settings.constructionFile);
        c.source = sourceAsItStands(settings.D4, settings.constructionFile);
    }
    c.fileName = settings.constructionFile.substr(0, kFileNameLength);
    recomputeAfterLoad(c);

    BoundaryConditions& b = project.boundary;
    newBoundaryConditions(b);
    if (readOrStartNew(settings, [&] { readBoundaryConditions(settings.D2, settings.boundaryFile, b); })) {
        started.push_back(settings.boundaryFile);
        b.source = sourceAsItStands(settings.D2, settings.boundaryFile);
    }
    b.fileName = settings.boundaryFile.substr(0, kFileNameLength);
    recomputeHumidityAfterLoad(b);

    ReportHeading& h = project.heading;
    if (readOrStartNew(settings, [&] { readReportHeading(settings.D3, settings.headingFile, h); })) {
        started.push_back(settings.headingFile);
        h.source = sourceAsItStands(settings.D3, settings.headingFile);
        for (int line = kFirstFileHeadingLine; line <= kLastHeadingLine; ++line) h.lines[line].clear();
    }
    return started;
}

} // namespace vaprix
