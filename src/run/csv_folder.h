#pragma once
// The comma-separated files of one results folder (--csv DIR), put in place
// all together: each file's rows go to a temporary file beside it; only
// when every file is written out are they all renamed over the old ones,
// under a lock on DIR/.vaprix-csv.lock, so that a failed write leaves every
// old file as it was and two runs into one folder never leave the summary of
// one beside the profiles of the other. A lock rather than a new folder
// renamed into place: DIR is the user's, it may hold files of his own and be
// named through a link, and no folder can be renamed over one that is not
// empty. A further file of the results is one more add().
#include "platform/files.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace vaprix {

inline constexpr const char* kCsvLockName = ".vaprix-csv.lock";

// The rows of one file, CR LF after each, written out in pieces of about
// 64 kB while the run goes on.
class CsvTable {
public:
    CsvTable(const std::string& path, std::string_view head);
    void add(std::string_view row);
    void writeOut();
    SafeFileWriter& file() { return file_; }
private:
    SafeFileWriter file_;
    std::string rows_;
};

class CsvFolder {
public:
    // Makes the folder when it does not exist yet; throws IoError when it cannot.
    explicit CsvFolder(const std::string& directory);
    // A file of the folder with its header row; its temporary file is made
    // now, so that a folder that takes no file fails before the run.
    CsvTable& add(const char* name, std::string_view head);
    // Every file written out, then all renamed into place. Throws IoError;
    // files not put in place leave no temporary file behind.
    void putInPlace();

private:
    std::string inFolder(const char* name) const;
    std::string directory_;
    std::vector<std::unique_ptr<CsvTable>> tables_;
};

} // namespace vaprix
