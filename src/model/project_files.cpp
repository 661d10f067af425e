// The project files on disk: each is read whole from its directory and saved
// whole or not at all.
#include "model/boundary_file.h"
#include "model/construction_file.h"
#include "model/file_fields.h"
#include "model/heading_file.h"
#include "platform/console.h"
#include "platform/files.h"
#include "platform/io_error.h"
#include "shell/messages.h"

#include <optional>

namespace vaprix {
namespace {

void showSaveMessage(Console& console, const MessageTable& messages, int message) {
    console.gotoXY(1, kSaveMessageLine);
    console.clearToEndOfLine();
    console.write(messages[message]);
}

} // namespace

bool saveLines(const std::string& path, const std::vector<std::string>& lines,
               Console& console, const MessageTable& messages) {
    std::optional<SafeFileWriter> file;
    try {
        file.emplace(path);
    } catch (const IoError&) {
        showSaveMessage(console, messages, kCannotCreateMessage);
        return false;
    }
    try {
        for (const auto& l : lines) file->writeLine(l);
        file->commit();
    } catch (const IoError&) {
        showSaveMessage(console, messages, kWriteFailedMessage);
        return false;   // the writer removes its temporary file; the old one stays
    }
    return true;
}

void readConstruction(const std::string& directory, const std::string& fileName,
                      Construction& c) {
    std::string path = resolvePath(directory, fileName);
    parseConstruction(readTextLines(path), path, c);
}

bool writeConstruction(const std::string& directory, const std::string& fileName,
                       const Construction& c, Console& console, const MessageTable& messages) {
    return saveLines(resolvePath(directory, fileName), constructionLines(c), console, messages);
}

void readBoundaryConditions(const std::string& directory, const std::string& fileName,
                            BoundaryConditions& b) {
    std::string path = resolvePath(directory, fileName);
    parseBoundaryConditions(readTextLines(path), path, b);
}

bool writeBoundaryConditions(const std::string& directory, const std::string& fileName,
                             const BoundaryConditions& b, Console& console,
                             const MessageTable& messages) {
    return saveLines(resolvePath(directory, fileName), boundaryLines(b), console, messages);
}

void readReportHeading(const std::string& directory, const std::string& fileName,
                       ReportHeading& h) {
    applyHeadingLines(readTextLines(resolvePath(directory, fileName)), h);
}

bool writeReportHeading(const std::string& directory, const std::string& fileName,
                        const ReportHeading& h, Console& console, const MessageTable& messages) {
    return saveLines(resolvePath(directory, fileName), headingLines(h), console, messages);
}

} // namespace vaprix
