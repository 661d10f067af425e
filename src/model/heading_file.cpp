/*
 * Copies the heading's file lines out to a list for saving and back after reading, matched by
 * position alone.
 */
#include "model/heading_file.h"


namespace vaprix {

std::vector<std::string> headingLines(const ReportHeading& h) {
    std::vector<std::string> lines;
    for (int k = kFirstFileHeadingLine; k <= kLastHeadingLine; ++k) lines.push_back(h.lines[k]);
    return lines;
}

void applyHeadingLines(const std::vector<std::string>& lines, ReportHeading& h) {
    for (int k = kFirstFileHeadingLine; k <= kLastHeadingLine; ++k) {
        std::size_t i = static_cast<std::size_t>(k - kFirstFileHeadingLine);
        h.lines[k] = i < lines.size() ? lines[i].substr(0, kHeadingLength) : std::string();
    }
}

} // namespace vaprix
