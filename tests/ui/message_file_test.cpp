// The delivered message file: other screens rely on these properties of it.
#include "platform/files.h"
#include "ui/messages.h"
#include "ui/soft_key_bar.h"
#include "platform/virtual_console.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>
#include <fstream>

using namespace vaprix;

namespace {

std::string deliveredBytes() {
    std::ifstream in(test::TempDir::source("data/vaprmess.txt"), std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

MessageTable delivered() {
    MessageTable m;
    EXPECT_TRUE(loadMessages(m, test::TempDir::source("data/vaprmess.txt").string()));
    return m;
}

} // namespace

TEST(MessageFile, TwoHundredCrLfLinesOfAtMost35Characters) {
    std::string bytes = deliveredBytes();
    int lines = 0;
    size_t pos = 0;
    while (pos < bytes.size()) {
        size_t end = bytes.find("\r\n", pos);
        ASSERT_NE(end, std::string::npos) << "line " << lines + 1 << " lacks CR LF";
        std::string line = bytes.substr(pos, end - pos);
        EXPECT_LE(line.size(), 35u) << "message " << lines + 1;
        EXPECT_EQ(line.find('\n'), std::string::npos);
        ++lines;
        pos = end + 2;
    }
    EXPECT_EQ(lines, 200);
}

TEST(MessageFile, MainMenuAndEditorKeys) {
    MessageTable m = delivered();
    VirtualConsole con;
    SoftKeyBar bar(con);
    bar.setLabels(m, 144);
    for (int key = 1; key <= 10; ++key)
        EXPECT_EQ(bar.enabled(key), key != 6 && key != 9) << "F" << key;
    EXPECT_TRUE(SoftKeyBar::isDisabledLabel(m[152]));
    for (int n : {154, 155, 156, 157, 158, 159, 160, 161, 162, 163, 164, 165, 166, 167})
        EXPECT_FALSE(SoftKeyBar::isDisabledLabel(m[n])) << n;
}

TEST(MessageFile, FixedRolesOfSingleMessages) {
    MessageTable m = delivered();
    EXPECT_EQ(m[168].substr(0, 1), "*");
    EXPECT_FALSE(m[113].empty());
    // eight two-character orientation codes at every third position from 2: N first,
    // then the pairs that share an orientation class (5/23, 8/20, 11/17) and S at 14
    const std::string& codes = m[116];
    ASSERT_GE(codes.size(), 24u);
    const std::pair<int, const char*> expected[] = {
        {2, "N "}, {5, "NE"}, {23, "NW"}, {8, "E "}, {20, "W "}, {11, "SE"}, {17, "SW"}, {14, "S "}};
    for (auto [pos, text] : expected) EXPECT_EQ(codes.substr(pos - 1, 2), text) << pos;
    for (int n = 173; n <= 184; ++n) {
        EXPECT_FALSE(m[n].empty()) << n;
        EXPECT_LE(m[n].size(), 15u) << n;
    }
    // labels that other text follows at a fixed column are filled out to it
    for (int n : {98, 99, 102, 103, 104, 105, 106, 107, 121, 130}) EXPECT_EQ(m[n].size(), 20u) << n;
    for (int n : {125, 126, 127, 128, 129}) EXPECT_EQ(m[n].size(), 24u) << n;
    for (int n : {186, 187}) EXPECT_EQ(m[n].size(), 9u) << n;
    for (int n : {100, 101}) EXPECT_EQ(m[n].size(), 5u) << n;
    // the comment-line parts of the climate generator use ten characters at most
    for (int n = 169; n <= 172; ++n) EXPECT_LE(m[n].size(), 10u) << n;
    // F9's label, and the Glaser diagram's title after the 20 columns of 130
    // within the 50 of the narrowest page
    EXPECT_FALSE(m[91].empty());
    EXPECT_LE(m[91].size(), 28u);
    EXPECT_FALSE(m[134].empty());
    EXPECT_LE(m[134].size(), 30u);
    // the assessment's labels fit in front of the W column, the year's with
    // room for its number
    for (int n : {53, 194, 195, 196}) EXPECT_LE(m[n].size(), 29u) << n;
    EXPECT_LE(m[197].size(), 25u);
    for (int n : {52, 80, 198, 199, 200}) EXPECT_FALSE(m[n].empty()) << n;
}

TEST(MessageFile, ColumnHeadsStandOverTheirNumbers) {
    MessageTable m = delivered();
    // construction list: 20 columns of label, then the values right-aligned in
    // d 8, lambda 8, R 8, mu 9, mu*d 9, CP 4, WC 4, WM 5, WA 4 columns
    std::string heads = m[190] + m[191];
    std::string units = m[192] + m[193];
    ASSERT_EQ(m[190].size(), 35u);
    ASSERT_EQ(m[192].size(), 35u);
    const int widths[] = {8, 8, 8, 9, 9, 4, 4, 5, 4};
    size_t end = 0;
    for (size_t i = 0; i < std::size(widths); ++i) {
        end += static_cast<size_t>(widths[i]);
        EXPECT_NE(heads[end - 1], ' ') << "head field ending at " << end;
        // one unit stands over the three moisture columns
        if (i < 6 || i == 8) {
            EXPECT_NE(units[end - 1], ' ') << "unit field ending at " << end;
        }
    }
    EXPECT_EQ(heads.size(), 59u);
    // boundary list: D, theta1, phi1, p1, theta2, phi2, p2, eight columns each
    std::string bheads = m[108] + m[109];
    std::string bunits = m[110] + m[111];
    ASSERT_EQ(m[108].size(), 35u);
    ASSERT_EQ(m[110].size(), 35u);
    for (size_t end8 = 8; end8 <= 56; end8 += 8) {
        EXPECT_NE(bheads[end8 - 1], ' ') << end8;
        EXPECT_NE(bunits[end8 - 1], ' ') << end8;
    }
    EXPECT_EQ(bheads.size(), 56u);

    // summary table: y, p and s in 3 columns each, the elapsed days 7 wide,
    // 4 blanks, then cond, W and Wi 9 wide; the days unit (message 185,
    // right-trimmed) is right-aligned in 16 columns below
    std::string summary = m[121].substr(0, 20) + "     cond        W       Wi";
    EXPECT_LE(m[185].find_last_not_of(' ') + 1, 16u);
    for (size_t end : {3u, 6u, 9u, 16u, 29u, 38u, 47u}) {
        EXPECT_NE(summary[end - 1], ' ') << "summary head ending at " << end;
        if (end < summary.size()) {
            EXPECT_EQ(summary[end], ' ') << "summary head ending at " << end;
        }
    }
    // strip chart: y, p, s in 3 columns each and the time in 5 below message 120
    ASSERT_GT(m[120].size(), 14u);
    for (size_t end : {3u, 6u, 9u, 14u}) {
        EXPECT_NE(m[120][end - 1], ' ') << "strip caption ending at " << end;
        EXPECT_EQ(m[120][end], ' ') << "strip caption ending at " << end;
    }
}
