// "page N of M" in the top margin, once every sheet is laid out.
#include "printout_fixture.h"
#include "vaprprn/page_numbers.h"

namespace vaprix::vaprprn::test {
namespace {

// What stands on a sheet in the text line from 1/6 to 1/3 inch, columns 1 to 80.
std::string marginLine(const PrintedPage& page) {
    std::string line(80, ' ');
    for (const PrintedText& t : page.text)
        if (t.y == kSixLinesPerInch) line.at(static_cast<std::size_t>((t.x - kLeftMargin) / kColumnPitch)) = static_cast<char>(t.code);
    return line;
}

TEST(PageNumbers, EachSheetGetsItsNumberAndTheCountEndingUnderColumnEighty) {
    for (SheetSize sheet : {kA4Sheet, kLetterSheet}) {
        // twelve sheets, the last one blank, and a form running on over the first perforation
        std::string stream;
        for (int i = 0; i < 70; ++i) stream += "L" + std::to_string(i) + CRLF;
        stream += "\f";
        for (int i = 3; i <= 11; ++i) stream += "sheet " + std::to_string(i) + "\f";
        stream += "\f";
        Rendering r = renderPrinterStream(stream, 4, sheet);
        ASSERT_EQ(r.pages.size(), 12u);
        const std::size_t before = r.pages[1].text.size();
        numberPages(r.pages);
        EXPECT_EQ(marginLine(r.pages[0]), std::string(68, ' ') + "page 1 of 12");
        EXPECT_EQ(marginLine(r.pages[9]), std::string(67, ' ') + "page 10 of 12");
        EXPECT_EQ(marginLine(r.pages[11]), std::string(67, ' ') + "page 12 of 12");
        // what the stream printed stays, and the number lies on the sheet
        EXPECT_EQ(r.pages[1].text.size(), before + 12);
        EXPECT_LE(kLeftMargin + 80 * kColumnPitch, sheet.width);
    }
}

} // namespace
} // namespace vaprix::vaprprn::test
