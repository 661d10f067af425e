#pragma once
// How a file stood when the program read it: what tells it from the same
// file saved again since, by another program or another VAPRIX in the same
// folder.
#include <cstdint>

namespace vaprix {

struct FileStamp {
    bool exists = false;
    std::uint64_t device = 0;
    std::uint64_t inode = 0;     // a save of this system replaces the file: a new inode
    std::int64_t size = 0;       // [bytes]
    std::int64_t modified = 0;   // last modification [ns since 1970]
    bool operator==(const FileStamp&) const = default;
};

} // namespace vaprix
