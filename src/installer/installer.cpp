/*
 * Runs the installation in a fixed order, passing one InstallParameters from the reader through
 * the dialogues to the writer. Because writing comes last, an exception thrown earlier leaves the
 * target file untouched. The program-level function turns outcomes and the two expected exceptions
 * into an exit status and a message; other exceptions pass on to the caller.
 */
#include "installer/installer.h"
#include "installer/directory_dialogue.h"
#include "installer/installer_keys.h"
#include "installer/value_dialogue.h"
#include "platform/files.h"
#include "platform/io_error.h"

#include <filesystem>
#include <system_error>

namespace vaprix::installer {

WriteOutcome runInstaller(Console& console, const InstallerFiles& files) {
    // read the parameter file
    InstallParameters p = readParameterFile(files.readFrom);
    // the value dialogues, 1 to 5
    for (const ValueDialogue& dialogue : valueDialogues()) runValueDialogue(console, dialogue, p);
    // the directory dialogues, 6 to 9
    for (int k = 1; k <= kDirectoryCount; ++k) runDirectoryDialogue(console, k, p);
    // write the parameter file
    WriteOutcome outcome = writeParameterFile(console, p, files.writeTo);
    console.flush();
    return outcome;
}

std::string writtenLine(const std::string& path) {
    std::error_code error;
    // If no absolute path can be formed, the path is shown as given. Otherwise "." and ".." parts
    // are resolved in the text alone, so /a/./b shows as /a/b.
    const std::filesystem::path whole = std::filesystem::absolute(path, error);
    return std::string(kWrittenText) + (error ? path : whole.lexically_normal().string());
}

InstallerEnd runInstallerProgram(Console& console, const InstallerFiles& files) {
    try {
        switch (runInstaller(console, files)) {
        case WriteOutcome::Written: return {0, writtenLine(files.writeTo)};
        case WriteOutcome::CannotCreate: return {kStatusNotWritten, kCannotCreateText};
        case WriteOutcome::WriteFailed: return {kStatusNotWritten, kWriteFailedText};
        }
    } catch (const InstallationStopped&) {
        // The empty message makes the caller print nothing.
        return {kStatusStopped, {}};
    } catch (const IoError& e) {
        return {e.code(), "Runtime error " + std::to_string(e.code()) + ": " + e.what()};
    }
    return {kStatusNotWritten, {}};
}

InstallerFiles defaultInstallerFiles() {
    return {findProgramFile(kParameterFileName), resolvePath(kParameterFileName)};
}

} // namespace vaprix::installer
