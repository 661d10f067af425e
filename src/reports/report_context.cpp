/*
 * Fits message texts and numbers to the column widths of the reports; the message functions edit
 * the table entry itself and return a reference to it, while the others build new strings.
 */
#include "reports/report_context.h"

#include "ui/screen_helpers.h"

namespace vaprix {

const std::string& cutMessage(MessageTable& messages, int n, std::size_t length) {
    std::string& text = messages.at(n);
    // Only ever shortens: a text below the length is not padded.
    if (text.size() > length) text.resize(length);
    return text;
}

const std::string& rightTrimMessage(MessageTable& messages, int n) {
    std::string& text = messages.at(n);
    trimRight(text);
    return text;
}

const std::string& trimMessage(MessageTable& messages, int n) {
    std::string& text = messages.at(n);
    trimBoth(text);
    return text;
}

std::string rightAligned(std::string_view text, int width) {
    std::string s(text);
    if (static_cast<int>(s.size()) < width) s.insert(0, static_cast<std::size_t>(width) - s.size(), ' ');
    return s;
}

std::string rightAligned(long value, int width) { return rightAligned(std::to_string(value), width); }

// A negative count gives no blanks.
std::string blanks(int count) { return std::string(static_cast<std::size_t>(count > 0 ? count : 0), ' '); }

} // namespace vaprix
