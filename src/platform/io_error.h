#pragma once
// A fatal input/output failure: carries the run-time error number (2 file not
// found, 3 path not found, 5 access denied, 100 read error, 101 write error,
// 106 invalid numeric format) and the file. main reports it and exits with it;
// a file name or detail taken from a file shows its control characters as ^X.
#include "platform/visible_text.h"

#include <stdexcept>
#include <string>

namespace vaprix {

class IoError : public std::runtime_error {
public:
    IoError(int code, std::string fileName, const std::string& detail = {})
        : std::runtime_error(describe(code, fileName, detail)), code_(code), fileName_(std::move(fileName)),
          detail_(detail) {}
    int code() const { return code_; }
    const std::string& fileName() const { return fileName_; }
    // why, in the system's words ("Permission denied"); may be empty
    const std::string& detail() const { return detail_; }

    static std::string codeText(int code) {
        switch (code) {
        case 2: return "file not found";
        case 3: return "path not found";
        case 5: return "access denied";
        case 100: return "read error";
        case 101: return "write error";
        case 106: return "invalid numeric format";
        default: return "input/output error";
        }
    }

private:
    static std::string describe(int code, const std::string& file, const std::string& detail) {
        std::string s = codeText(code) + ": " + visibleText(file);
        if (!detail.empty()) s += " (" + visibleText(detail) + ")";
        return s;
    }
    int code_;
    std::string fileName_;
    std::string detail_;
};

} // namespace vaprix
