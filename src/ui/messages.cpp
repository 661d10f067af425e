/*
 * Keeps the numbered message texts, with the message number itself as the index. A file with fewer
 * lines leaves the later slots with the text they had.
 */
#include "ui/messages.h"
#include "platform/files.h"
#include "platform/io_error.h"

namespace vaprix {

const std::string& MessageTable::operator[](int n) const {
    static const std::string empty;
    if (n < 1 || n > kMessageCount) return empty;
    return texts_[n];
}

std::string& MessageTable::at(int n) {
    // Emptied on each such call, so text written through an earlier out-of-range reference does
    // not come back.
    if (n < 1 || n > kMessageCount) { outside_.clear(); return outside_; }
    return texts_[n];
}

int MessageTable::loadLines(const std::vector<std::string>& lines) {
    int n = 0;
    for (const auto& l : lines) {
        if (n == kMessageCount) break;
        ++n;
        texts_[n] = l.substr(0, kMessageLength);
    }
    return n;
}

bool loadMessages(MessageTable& table, const std::string& fileName) {
    try {
        // The whole file is read before the table is touched, so a read error cannot leave it half
        // filled.
        table.loadLines(readTextLines(fileName));
        return true;
    } catch (const IoError&) {
        return false;
    }
}

} // namespace vaprix
