// The ink of a sheet as rectangles: a line over many rows is one rectangle,
// separate dots stay separate.
#include "printout_fixture.h"
#include "vaprprn/ink_areas.h"

namespace vaprix::vaprprn::test {
namespace {

TEST(InkAreas, AVerticalLineOverRowsSentOneByOneIsOneRectangle) {
    // PR 6 at 100 dpi: dot 0 of three rows, and dots 8 to 15 of the middle one
    const std::string rows = ESC + "*t100R" + ESC + "*rA" + ESC + "*b1W" + bytes({0x80}) + ESC + "*b2W" +
                             bytes({0x80, 0xFF}) + ESC + "*b1W" + bytes({0x80}) + ESC + "*rB";
    const Rendering r = renderPrinterStream(rows, 6);
    const Ticks top = kTopMargin + 2700;   // the first baseline
    EXPECT_EQ(inkAreas(r.pages[0]), (std::vector<InkArea>{
                                        {kLeftMargin, top, kLeftMargin + 216, top + 3 * 216},
                                        {kLeftMargin + 8 * 216, top + 216, kLeftMargin + 16 * 216, top + 2 * 216},
                                    }));
}

TEST(InkAreas, ShadingInEverySecondColumnStaysColumnByColumn) {
    const Rendering r = renderPrinterStream(ESC + "K" + bytes({4, 0, 0xFF, 0, 0xFF, 0}), 4);
    const std::vector<InkArea> a = inkAreas(r.pages[0]);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].right - a[0].left, 360);
    EXPECT_EQ(a[1].left - a[0].left, 720);
    EXPECT_EQ(a[0].bottom - a[0].top, 8 * 300);
}

TEST(InkAreas, BandsAHairApartMakeOneLineButALineFeedApartDoNot) {
    // PR 3 sets its bands 29/216 inch apart, 1/1080 inch more than its eight
    // rows of 1/60: one stroke; a band one line further down is a stroke of its own
    const std::string band = ESC + "K" + bytes({1, 0, 0xFF}) + "\n\r";
    const Rendering r = renderPrinterStream(ESC + "3\x1D" + band + band + "\n" + band, 3);
    const std::vector<InkArea> a = inkAreas(r.pages[0]);
    ASSERT_EQ(a.size(), 2u);
    EXPECT_EQ(a[0].bottom - a[0].top, 2900 + 8 * 360);
    EXPECT_EQ(a[1].top - a[0].top, 3 * 2900);
}

} // namespace
} // namespace vaprix::vaprprn::test
