#pragma once
// Start-up, in the fixed order every later step relies on.
namespace vaprix {

struct Program;

inline constexpr const char* kMessageFileName = "vaprmess.txt";

// In this order: screen, messages, heading lines 1 and 2, parameter file,
// command line, field tables, project files, material catalogue (not for a
// batch run). What cannot be read is kept in the program's notes.
void startUp(Program& program);

// Heading line 1 from messages 95 to 97 (97 right-trimmed in the table) and
// line 2 from the banner and the installation user line, each cut to 80.
void buildHeadingLines(Program& program);

} // namespace vaprix
