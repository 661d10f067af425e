/*
 * Maps a kind of project file to its extension and message numbers, and a file name to its
 * directory, existence and writability. The ending of the name alone picks the directory, and both
 * file tests build their path from it, so a name must carry its extension before it is tested. All
 * comparisons of names go through one folding of letters, which keeps the directory choice and the
 * equality test in agreement.
 */
#include "model/file_names.h"
#include "platform/files.h"
#include "platform/name_text.h"
#include <cstdio>
#include <fstream>

namespace vaprix {

namespace {

// Only a to z are folded; other bytes pass unchanged, so accented letters that differ in case
// count as different.
char upper(char c) { return (c >= 'a' && c <= 'z') ? static_cast<char>(c - 'a' + 'A') : c; }

bool endsWithIgnoringCase(std::string_view text, std::string_view tail) {
    if (text.size() < tail.size()) return false;
    return sameFileName(text.substr(text.size() - tail.size()), tail);
}

} // namespace

std::string_view kindExtension(FileKind kind) {
    switch (kind) {
    case FileKind::Construction: return "WAL";
    case FileKind::Boundary: return "BOC";
    case FileKind::Heading: return "PRT";
    }
    // Reached only by a value outside the enumerators, which is treated as a construction.
    return "WAL";
}

int kindGridHeading(FileKind kind) {
    switch (kind) {
    case FileKind::Construction: return 85;
    case FileKind::Boundary: return 86;
    case FileKind::Heading: return 87;
    }
    return 85;
}

int kindNamePrompt(FileKind kind) {
    switch (kind) {
    case FileKind::Construction: return 4;
    case FileKind::Boundary: return 34;
    case FileKind::Heading: return 82;
    }
    return 4;
}

// The result refers into settings and is valid only as long as that object lives.
const std::string& directoryOf(const Settings& settings, std::string_view fileName) {
    if (endsWithIgnoringCase(fileName, "BOC")) return settings.D2;
    if (endsWithIgnoringCase(fileName, "PRT")) return settings.D3;
    if (endsWithIgnoringCase(fileName, "WAL")) return settings.D4;
    return settings.D1;
}

bool fileExists(const Settings& settings, const std::string& fileName) {
    if (fileName.empty()) return false;
    std::string path = resolvePath(directoryOf(settings, fileName), fileName);
    // Only an ordinary file is opened: opening a FIFO would wait for a writer.
    if (!isRegularFile(path)) return false;
    std::ifstream in(path, std::ios::binary);
    return in.is_open();
}

bool canCreate(const Settings& settings, const std::string& fileName) {
    // This test must come first, since the exclusive create below fails for a file that exists.
    if (fileExists(settings, fileName)) return true;
    if (fileName.empty()) return false;
    std::string path = resolvePath(directoryOf(settings, fileName), fileName);
    // "x": fails when anything of that name exists, so an unreadable file,
    // a FIFO or a directory of that name is left exactly as it is.
    std::FILE* trial = std::fopen(path.c_str(), "wx");
    if (!trial) return false;
    std::fclose(trial);
    // Reached only after the exclusive create succeeded, so what is erased is the trial file.
    std::remove(path.c_str());
    return true;
}

void baseName(std::string& text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) { text.clear(); return; }
    std::size_t last = text.find_last_not_of(' ');
    text = text.substr(first, last - first + 1);
    // The outer blanks must be gone by now, or a leading one would end the name at once: " house
    // 1.WAL" gives "house", while ".WAL" gives an empty name.
    std::size_t stop = text.find_first_of(" .");
    if (stop != std::string::npos) text.resize(stop);
    // a name is the file system's bytes: never a letter cut in two
    if (text.size() > kBaseNameLength) text = nameWithinBytes(text, kBaseNameLength);
}

std::string baseNameOf(std::string_view text) {
    std::string s(text);
    baseName(s);
    return s;
}

void upperCase(std::string& text) {
    for (char& c : text) c = upper(c);
}

bool sameFileName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (upper(a[i]) != upper(b[i])) return false;
    return true;
}

} // namespace vaprix
