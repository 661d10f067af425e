/*
 * Does the bookkeeping of warnings for a stream and packs them with the finished sheets.
 */
#include "vaprprn/stream_session.h"
#include <cstdio>
#include <utility>

namespace vaprix::vaprprn {

void StreamSession::warn(std::size_t offset, std::string what) {
    // Past kKeptWarnings the text is dropped but the count goes on.
    if (result_.warnings.size() < kKeptWarnings) result_.warnings.push_back({offset, std::move(what)});
    ++result_.warningCount;
}

void StreamSession::truncated(std::size_t offset, const std::string& command) {
    warn(offset, command + " cut off by the end of the stream");
    skipToEnd();
}

Rendering StreamSession::finish() {
    // This warning has to be added before result_ is moved out, so finish() is the session's last
    // call.
    if (paper_.full()) warn(at_, paper_.why());
    result_.pages = paper_.takeSheets();
    return std::move(result_);
}

std::string describeByte(int byte) {
    char s[16];
    if (byte > 0x20 && byte < 0x7F)
        std::snprintf(s, sizeof s, "'%c' (%02Xh)", byte, byte);
    else
        std::snprintf(s, sizeof s, "%02Xh", byte & 0xFF);
    return s;
}

} // namespace vaprix::vaprprn
