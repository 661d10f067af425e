#pragma once
// The three kinds of project file, the directory each lives in, and the
// tests that decide whether a name can be opened or saved under.
#include "ui/settings.h"
#include <string>
#include <string_view>

namespace vaprix {

enum class FileKind { Construction = 1, Boundary = 2, Heading = 3 };

inline constexpr std::size_t kBaseNameLength = 64;

// "WAL", "BOC" or "PRT"
std::string_view kindExtension(FileKind kind);
// heading of the file grid and prompt of the name question (message numbers)
int kindGridHeading(FileKind kind);
int kindNamePrompt(FileKind kind);

// D2, D3 or D4 when the name ends in BOC, PRT or WAL (in any case, as names
// are on this system), otherwise D1.
const std::string& directoryOf(const Settings& settings, std::string_view fileName);

// True when the name is not empty and directory + name is an ordinary file
// that opens for reading. Anything else there (a directory, a FIFO, a device)
// counts as absent, so the test never waits on it.
bool fileExists(const Settings& settings, const std::string& fileName);

// True when fileExists, or when directory + name can be made as a new file.
// The trial file is made only where nothing of that name is (exclusive
// create) and erased at once, so no existing file is ever touched.
bool canCreate(const Settings& settings, const std::string& fileName);

// Leading and trailing blanks removed, then the characters before the first
// blank or "." (at most 64).
void baseName(std::string& text);
std::string baseNameOf(std::string_view text);

// a..z to A..Z
void upperCase(std::string& text);

// Names on this system are the same file when they differ only in case.
bool sameFileName(std::string_view a, std::string_view b);

} // namespace vaprix
