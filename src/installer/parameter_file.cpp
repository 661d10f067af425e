/*
 * Turns parameter lines into InstallParameters and back. Parsing starts from the struct's defaults
 * and lets each recognised line overwrite its item through a pointer into the struct. Writing
 * builds the whole text in memory first, then creates, fills and commits the file, and reports a
 * failure both on the console and in the return value.
 */
#include "installer/parameter_file.h"
#include "installer/installer_text.h"
#include "platform/files.h"
#include "platform/io_error.h"
#include "platform/whole_number.h"

#include <optional>
#include <string_view>

namespace vaprix::installer {

namespace {

// Null tells the parser to try the directory keys next.
int* numberItem(InstallParameters& p, const std::string& key) {
    if (key == "AD") return &p.AD;
    if (key == "PR") return &p.PR;
    if (key == "FF") return &p.FF;
    if (key == "SI") return &p.SI;
    if (key == "PI") return &p.PI;
    return nullptr;
}

std::string* directoryItem(InstallParameters& p, const std::string& key) {
    for (int k = 0; k < kDirectoryCount; ++k)
        if (key == kDataDirectories[k].key) return &p.D[k];
    return nullptr;
}

} // namespace

InstallParameters parseParameterLines(const std::vector<std::string>& lines) {
    InstallParameters p;
    for (const std::string& line : lines) {
        // Too short to hold a key. A line of exactly two characters passes: D1 alone sets an empty
        // directory.
        if (line.size() < 2) continue;
        std::string key = line.substr(0, 2);
        if (int* number = numberItem(p, key)) {
            // the whole number after the blanks, as VAPRIX reads it; the rest of the line is a comment
            if (const std::optional<int> n = leadingWholeNumber(std::string_view(line).substr(2))) *number = *n;
        } else if (std::string* dir = directoryItem(p, key)) {
            // The blanks after the key go before the cut, so a directory of
            // the full 64 characters reads back whole.
            *dir = trimLeft(line.substr(2)).substr(0, kDirectoryLength);
        }
    }
    return p;
}

InstallParameters readParameterFile(const std::string& path) {
    return parseParameterLines(readTextLines(path));
}

std::string parameterFileText(const InstallParameters& p) {
    std::string text;
    auto line = [&text](const std::string& s) { text += s; text += "\r\n"; };
    line("AD " + std::to_string(p.AD));
    line("PR " + std::to_string(p.PR));
    line("FF " + std::to_string(p.FF));
    // A mask of 7 goes out as 7 after three blanks, which the parser skips; a PI of 1023 is wider
    // than its field and is written uncut.
    line("SI " + rightAligned(p.SI, 3));
    line("PI " + rightAligned(p.PI, 3));
    for (int k = 0; k < kDirectoryCount; ++k) line(std::string(kDataDirectories[k].key) + " " + p.D[k]);
    return text;
}

WriteOutcome writeParameterFile(Console& console, const InstallParameters& p, const std::string& path) {
    std::string text = parameterFileText(p);
    // Two try blocks tell the failures apart: an IoError from the constructor reaches the outer
    // handler, while one from write or commit is caught inside and returns first.
    try {
        SafeFileWriter file(path);
        try {
            file.write(text);
            file.commit();
        } catch (const IoError&) {
            console.writeLine(kWriteFailedText);
            return WriteOutcome::WriteFailed;
        }
    } catch (const IoError&) {
        console.writeLine(kCannotCreateText);
        return WriteOutcome::CannotCreate;
    }
    return WriteOutcome::Written;
}

} // namespace vaprix::installer
