// The project files on disk: each is read whole from its directory and saved
// whole or not at all.
#include "model/boundary_file.h"
#include "model/construction_file.h"
#include "model/file_fields.h"
#include "model/heading_file.h"
#include "platform/files.h"
#include "platform/io_error.h"

#include <optional>

namespace vaprix {

// The two try blocks keep the failures apart: an error while the writer is set up gives
// CannotCreate, one while writing or committing gives WriteFailed. The optional lets the writer
// outlive the first block.
SaveResult saveLines(const std::string& path, const std::vector<std::string>& lines) {
    std::optional<SafeFileWriter> file;
    try {
        file.emplace(path);
    } catch (const IoError&) {
        return SaveResult::CannotCreate;
    }
    try {
        for (const auto& l : lines) file->writeLine(l);
        // Only commit puts the new text under the file's name; returning without it would discard
        // every line written.
        file->commit();
    } catch (const IoError&) {
        return SaveResult::WriteFailed;   // the writer removes its temporary file; the old one stays
    }
    return SaveResult::Saved;
}

// An IoError from reading passes through to the caller; loadProjectAtStart needs its code to tell
// a missing file from an unreadable one.
void readConstruction(const std::string& directory, const std::string& fileName,
                      Construction& c) {
    std::string path = resolvePath(directory, fileName);
    parseConstruction(readTextLines(path), path, c);
}

// The lines are complete before saveLines creates anything, so an exception while they are built
// leaves the disk untouched.
SaveResult writeConstruction(const std::string& directory, const std::string& fileName,
                             const Construction& c) {
    return saveLines(resolvePath(directory, fileName), constructionLines(c));
}

void readBoundaryConditions(const std::string& directory, const std::string& fileName,
                            BoundaryConditions& b) {
    std::string path = resolvePath(directory, fileName);
    parseBoundaryConditions(readTextLines(path), path, b);
}

SaveResult writeBoundaryConditions(const std::string& directory, const std::string& fileName,
                                   const BoundaryConditions& b) {
    return saveLines(resolvePath(directory, fileName), boundaryLines(b));
}

void readReportHeading(const std::string& directory, const std::string& fileName,
                       ReportHeading& h) {
    // The whole file is read before h is touched, so a failed read leaves the heading as it was.
    applyHeadingLines(readTextLines(resolvePath(directory, fileName)), h);
}

SaveResult writeReportHeading(const std::string& directory, const std::string& fileName,
                              const ReportHeading& h) {
    return saveLines(resolvePath(directory, fileName), headingLines(h));
}

} // namespace vaprix
