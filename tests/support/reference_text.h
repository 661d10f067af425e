#pragma once
// A text compared with its reference file in the source tree, byte for byte.
// Run the test with VAPRIX_WRITE_REFERENCE=1 to write the file instead, after
// a change that is meant to alter what the user sees; then read the
// difference in git before committing it.
#include "support/file_bytes.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <sstream>
#include <string>

namespace vaprix::test {

inline void expectSameAsReference(const std::string& relative, const std::string& text) {
    const std::string path = TempDir::source(relative).string();
    if (std::getenv("VAPRIX_WRITE_REFERENCE") != nullptr) {
        putFile(path, text);
        return;
    }
    const std::string kept = fileBytes(path);
    ASSERT_FALSE(kept.empty()) << path << " is missing: run with VAPRIX_WRITE_REFERENCE=1 to write it";
    if (kept == text) return;
    // the first line that differs, as a reader looks for it
    std::istringstream a(kept), b(text);
    std::string lineA, lineB;
    int n = 1;
    while (true) {
        const bool moreA = static_cast<bool>(std::getline(a, lineA));
        const bool moreB = static_cast<bool>(std::getline(b, lineB));
        if (!moreA && !moreB) break;
        if (!moreA || !moreB || lineA != lineB) {
            ADD_FAILURE() << path << " line " << n << "\n  kept: " << (moreA ? lineA : "(end)")
                          << "\n  now:  " << (moreB ? lineB : "(end)");
            return;
        }
        ++n;
    }
    ADD_FAILURE() << path << ": the line ends differ";
}

} // namespace vaprix::test
