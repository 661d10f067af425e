#include "ui/text_helpers.h"
#include <cmath>
#include <cstdio>

namespace vaprix {

namespace {
constexpr std::size_t kRealTextLength = 35;
}

void trimRight(std::string& text) {
    auto last = text.find_last_not_of(' ');
    text.erase(last == std::string::npos ? 0 : last + 1);
}

void trimBoth(std::string& text) {
    auto first = text.find_first_not_of(' ');
    text.erase(0, first == std::string::npos ? text.size() : first);
    trimRight(text);
}

std::string realToText(double value) {
    char buf[400];
    std::snprintf(buf, sizeof buf, "%35.12f", value);
    std::string text = buf;
    trimBoth(text);
    auto point = text.find('.');
    if (point != std::string::npos) {
        while (text.size() > 1 && text.back() == '0' && text.size() - 1 > point) text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    // A value that rounds to zero is "0", whatever its sign.
    if (text == "-0") text = "0";
    // Fixed notation of a huge value does not fit the 35 characters; the
    // exponent form keeps it a true number instead of a cut one.
    if (text.size() > kRealTextLength || !std::isfinite(value)) {
        std::snprintf(buf, sizeof buf, "%.12G", value);
        text = buf;
    }
    return text;
}

} // namespace vaprix
