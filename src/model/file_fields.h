#pragma once
// What the three project files share: reading a line field by field (a key,
// one separator, a 15-character name, numbers separated by blanks), building
// a line field by field, and saving a file whole or not at all.
#include "model/types.h"

#include <string>
#include <string_view>
#include <vector>

namespace vaprix {

// How a save ended. The model draws nothing: a caller with a screen shows
// message 29 for CannotCreate and 30 for WriteFailed, with the file and why,
// and asks before it saves again over a file changed since it was read.
struct SaveResult {
    enum Status {
        Saved,
        CannotCreate,       // the file (or its temporary) could not be made
        WriteFailed,        // writing stopped half-way; the partial file is gone
        ChangedSinceRead,   // saved by someone else since it was read; left as it is
    };
    SaveResult(Status s = Saved, std::string file = {}, std::string why = {})
        : status(s), path(std::move(file)), reason(std::move(why)) {}
    bool operator==(Status s) const { return status == s; }
    Status status;
    std::string path;     // the file as the save named it (directory + name)
    std::string reason;   // why it failed, in the system's words
};

// Whether a save may replace a file that is not as it was read.
enum class Overwrite { IfUnchanged, Always };

// run-time error numbers of a project file that cannot be taken in
inline constexpr int kReadError = 100;       // more lines than the tables hold
inline constexpr int kInvalidNumber = 106;   // a field that is not a number

// One line of a project file being read. A field that is missing or not a
// number throws IoError 106 naming the file, the line and the field.
class LineFields {
public:
    LineFields(std::string_view line, const std::string& path, int lineNumber);
    std::string key() const { return std::string(line_.substr(0, 2)); }
    // The comment after the key, at most maxLength characters. The blank
    // that separates it from the key does not count, so that a comment of
    // full length written after "C1 " reads back whole.
    std::string comment(std::size_t maxLength) const;
    // Skips the separator after the key and takes the next 15 characters
    // (fewer at the end of the line) as they stand.
    std::string name();
    double number(const char* field);
    int wholeNumber(const char* field);
    // The next blank-separated word as it stands (IoError 106 when missing).
    std::string word(const char* field);
    // Whether another field follows on the line.
    bool more() const;
    // A field that was read but cannot be taken: IoError 106 naming it and
    // quoting its text; or, for a field in the wrong place, saying why.
    [[noreturn]] void refuse(const char* field, const std::string& text) const;
    [[noreturn]] void misplaced(const char* field, const char* reason) const { fail(field, reason); }

private:
    std::string token(const char* field);
    [[noreturn]] void fail(const char* field, const std::string& text) const;
    std::string_view line_;
    std::size_t pos_ = 2;
    const std::string& path_;
    int lineNumber_;
};

// Appends a written field. A field that overflowed its width and would run
// into the number before it gets one blank, so the line always reads back.
void appendField(std::string& line, const std::string& text);
// A text right-aligned in width; a longer text whole.
std::string rightAligned(const std::string& text, std::size_t width);

// Saves the lines (each ended by CR LF) to path so that the old file is
// replaced only by a complete new one. On failure the old file, if any, is
// left as it was. With a source, a file at its path that is no longer as
// it was read (or is there when it was not) is left as it is unless
// overwrite is Always (ChangedSinceRead); once saved, the source is the
// file written.
SaveResult saveLines(const std::string& path, const std::vector<std::string>& lines,
                     FileSource* source = nullptr, Overwrite overwrite = Overwrite::IfUnchanged);

// The file directory + fileName as it stands now, for data that starts as
// a new file of that name.
FileSource sourceAsItStands(const std::string& directory, const std::string& fileName);

} // namespace vaprix
