#pragma once
// A fresh temporary directory that is the current directory for one test.
#include <filesystem>
#include <string>
#include <unistd.h>
#include <cstdlib>

namespace vaprix::test {

class TempDir {
public:
    TempDir() {
        std::string tmpl = (std::filesystem::temp_directory_path() / "vaprix-test-XXXXXX").string();
        if (!mkdtemp(tmpl.data())) std::abort();
        path_ = tmpl;
        old_ = std::filesystem::current_path();
        std::filesystem::current_path(path_);
    }
    ~TempDir() {
        std::error_code ec;
        std::filesystem::current_path(old_, ec);
        std::filesystem::remove_all(path_, ec);
    }
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::filesystem::path& path() const { return path_; }
    // path of a file in the source tree's data/ or examples/ folders
    static std::filesystem::path source(const std::string& relative) {
        return std::filesystem::path(VAPRIX_TEST_SOURCE_DIR) / relative;
    }
private:
    std::filesystem::path path_, old_;
};

} // namespace vaprix::test
