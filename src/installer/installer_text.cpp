/*
 * Pads numbers and strips blanks at either end; the space is the one character treated as blank,
 * so a tab stays.
 */
#include "installer/installer_text.h"
#include <cstdio>

namespace vaprix::installer {

std::string rightAligned(int value, int width) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%*d", width, value);
    return buf;
}

std::string trimLeft(const std::string& text) {
    std::size_t first = text.find_first_not_of(' ');
    // npos means the text is empty or blanks throughout.
    return first == std::string::npos ? std::string() : text.substr(first);
}

std::string trimRight(const std::string& text) {
    std::size_t last = text.find_last_not_of(' ');
    return last == std::string::npos ? std::string() : text.substr(0, last + 1);
}

} // namespace vaprix::installer
