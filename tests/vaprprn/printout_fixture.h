#pragma once
// Helpers for reading back what a printer stream put on paper: bytes written
// the way the printer commands are written down, and the text of a sheet
// line by line.
#include "vaprprn/printed_page.h"
#include "vaprprn/render_stream.h"

#include <gtest/gtest.h>
#include <initializer_list>
#include <map>
#include <string>
#include <vector>

namespace vaprix::vaprprn::test {

inline const std::string ESC = "\x1B";
inline const std::string CRLF = "\r\n";
inline const std::string LFCR = "\n\r";

inline std::string bytes(std::initializer_list<int> list) {
    std::string s;
    for (int b : list) s.push_back(static_cast<char>(b));
    return s;
}

inline std::string repeat(const std::string& s, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += s;
    return out;
}

// The top of text line n (0-based) of a form on its first sheet.
inline Ticks lineTop(int n) { return kTopMargin + n * kSixLinesPerInch; }
// The left edge of text column n (1-based).
inline Ticks columnLeft(int n) { return kLeftMargin + (n - 1) * kColumnPitch; }

// The sheet's text as lines of 6 per inch from the top margin; a character
// printed over another shows the later one. A mark off that grid fails the test.
inline std::vector<std::string> sheetLines(const PrintedPage& page) {
    std::map<Ticks, std::map<Ticks, char>> rows;
    for (const PrintedText& t : page.text) rows[t.y][t.x] = static_cast<char>(t.code);
    std::vector<std::string> lines;
    for (const auto& [y, marks] : rows) {
        const Ticks line = (y - kTopMargin) / kSixLinesPerInch;
        EXPECT_EQ((y - kTopMargin) % kSixLinesPerInch, 0) << "a text line between the lines, at " << y;
        if (lines.size() <= static_cast<std::size_t>(line)) lines.resize(static_cast<std::size_t>(line) + 1);
        std::string& text = lines[static_cast<std::size_t>(line)];
        for (const auto& [x, c] : marks) {
            EXPECT_EQ((x - kLeftMargin) % kColumnPitch, 0) << "a character between the columns, at " << x;
            const auto column = static_cast<std::size_t>((x - kLeftMargin) / kColumnPitch);
            if (text.size() <= column) text.resize(column + 1, ' ');
            text[column] = c;
        }
    }
    return lines;
}

// The marks of one cell, in the order they were printed.
inline std::string cellMarks(const PrintedPage& page, Ticks x, Ticks y) {
    std::string s;
    for (const PrintedText& t : page.text)
        if (t.x == x && t.y == y) s.push_back(static_cast<char>(t.code));
    return s;
}

inline ::testing::AssertionResult noWarnings(const Rendering& r) {
    if (r.warningCount == 0) return ::testing::AssertionSuccess();
    auto failure = ::testing::AssertionFailure() << r.warningCount << " warnings, the first at byte "
                                                 << r.warnings.front().offset << ": " << r.warnings.front().what;
    return failure;
}

} // namespace vaprix::vaprprn::test
