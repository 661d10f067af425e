#pragma once
// A file's bytes exactly as they are on disk, and a file put there byte for byte.
#include <fstream>
#include <sstream>
#include <string>

namespace vaprix::test {

inline std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void putFile(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

} // namespace vaprix::test
