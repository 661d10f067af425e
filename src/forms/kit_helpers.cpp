/*
 * Blanks a range of screen lines, strips the blanks at both ends of a text, and writes a number
 * with up to twelve decimals and no needless zeros.
 */
#include "forms/kit_helpers.h"
#include <cstdio>

namespace vaprix::kit {

void clearLines(Console& console, int first, int last) {
    for (int line = first; line <= last; ++line) {
        console.gotoXY(1, line);
        console.clearToEndOfLine();
    }
}

void trimBoth(std::string& text) {
    std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) { text.clear(); return; }
    text = text.substr(first, text.find_last_not_of(' ') - first + 1);
}

std::string realToText(double value) {
    // Room for the longest double in this format: 309 digits, a sign, the point and twelve
    // decimals.
    char buf[400];
    std::snprintf(buf, sizeof buf, "%35.12f", value);
    std::string s(buf);
    trimBoth(s);
    std::size_t point = s.find('.');
    // 2.5 is printed as 2.500000000000 and cut to 2.5; 100 is cut back to "100." and then loses
    // its point, its own zeros untouched.
    if (point != std::string::npos) {
        while (s.size() > point + 1 && s.back() == '0') s.pop_back();
        if (s.back() == '.') s.pop_back();
    }
    return s.substr(0, 35);
}

} // namespace vaprix::kit
