// The project files on disk: each is read whole from its directory and saved
// whole or not at all.
#include "model/boundary_file.h"
#include "model/construction_file.h"
#include "model/file_fields.h"
#include "model/file_names.h"
#include "model/heading_file.h"
#include "platform/files.h"
#include "platform/io_error.h"

#include <optional>

namespace vaprix {

namespace {

// why a save failed, for the line that says so
std::string reasonOf(const IoError& e) { return e.detail().empty() ? IoError::codeText(e.code()) : e.detail(); }

} // namespace

SaveResult saveLines(const std::string& path, const std::vector<std::string>& lines, FileSource* source,
                     Overwrite overwrite) {
    std::optional<SafeFileWriter> file;
    try {
        file.emplace(path);
    } catch (const IoError& e) {
        return {SaveResult::CannotCreate, path, reasonOf(e)};
    }
    try {
        for (const auto& l : lines) file->writeLine(l);
        file->finish();
        // Looked at last, just before the old file is replaced: a file saved
        // by someone else since it was read (another VAPRIX in this folder)
        // is not undone without the user's word. Names that differ only in
        // case are one file here. A file that has gone meanwhile loses nothing.
        if (source && overwrite == Overwrite::IfUnchanged && sameFileName(source->path, file->path())) {
            const FileStamp now = fileStamp(file->path());
            if (now.exists && now != source->stamp)
                return {SaveResult::ChangedSinceRead, path, "changed by someone else since it was read"};
        }
        file->commit();
    } catch (const IoError& e) {
        // the writer removes its temporary file; the old one stays
        return {SaveResult::WriteFailed, path, reasonOf(e)};
    }
    if (source) *source = {file->path(), file->stamp()};
    return {SaveResult::Saved, path};
}

FileSource sourceAsItStands(const std::string& directory, const std::string& fileName) {
    const std::string path = resolvePath(directory, fileName);
    return {path, fileStamp(path)};
}

// Each reader takes down where its data came from once the whole file is taken.
void readConstruction(const std::string& directory, const std::string& fileName,
                      Construction& c) {
    FileSource source{resolvePath(directory, fileName), {}};
    parseConstruction(readTextLines(source.path, source.stamp), source.path, c);
    c.source = std::move(source);
}

SaveResult writeConstruction(const std::string& directory, const std::string& fileName,
                             const Construction& c, FileSource* source, Overwrite overwrite) {
    return saveLines(resolvePath(directory, fileName), constructionLines(c), source, overwrite);
}

void readBoundaryConditions(const std::string& directory, const std::string& fileName,
                            BoundaryConditions& b) {
    FileSource source{resolvePath(directory, fileName), {}};
    parseBoundaryConditions(readTextLines(source.path, source.stamp), source.path, b);
    b.source = std::move(source);
}

SaveResult writeBoundaryConditions(const std::string& directory, const std::string& fileName,
                                   const BoundaryConditions& b, FileSource* source, Overwrite overwrite) {
    return saveLines(resolvePath(directory, fileName), boundaryLines(b), source, overwrite);
}

void readReportHeading(const std::string& directory, const std::string& fileName,
                       ReportHeading& h) {
    FileSource source{resolvePath(directory, fileName), {}};
    applyHeadingLines(readTextLines(source.path, source.stamp), h);
    h.source = std::move(source);
}

SaveResult writeReportHeading(const std::string& directory, const std::string& fileName,
                              const ReportHeading& h, FileSource* source, Overwrite overwrite) {
    return saveLines(resolvePath(directory, fileName), headingLines(h), source, overwrite);
}

} // namespace vaprix
