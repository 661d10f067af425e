// The sheets drawn into files: a PDF of one page per sheet, and PNG pictures
// whose dots and characters land on the pixels of their place on the paper.
#include "platform/io_error.h"
#include "platform/png_reader.h"
#include "printout_fixture.h"
#include "support/file_bytes.h"
#include "support/temp_dir.h"
#include "vaprprn/page_writer.h"

#include <filesystem>

namespace vaprix::vaprprn::test {
namespace {

using vaprix::test::fileBytes;
using vaprix::test::TempDir;

// cairo's font caches are given back once all tests are done, so that the
// leak checker of the sanitizer build sees none of them.
struct ReleaseCaches : ::testing::Environment {
    void TearDown() override { releaseDrawingCaches(); }
};
const auto* const kReleaseCaches = ::testing::AddGlobalTestEnvironment(new ReleaseCaches);

std::size_t count(const std::string& text, const std::string& what) {
    std::size_t n = 0;
    for (std::size_t at = text.find(what); at != std::string::npos; at = text.find(what, at + 1)) ++n;
    return n;
}

TEST(PageWriter, APdfHasOnePageOfItsPaperPerSheet) {
    TempDir dir;
    const std::string stream = "one\ftwo\fthree " + ESC + "K" + bytes({3, 0, 0xFF, 0x81, 0xFF});
    // A4 in points is 595.28 x 841.89, letter 612 x 792
    for (const auto& [sheet, box] : {std::pair{kA4Sheet, "/MediaBox [ 0 0 595.276667 841.89 ]"},
                                     std::pair{kLetterSheet, "/MediaBox [ 0 0 612 792 ]"}}) {
        const Rendering r = renderPrinterStream(stream, 4, sheet);
        ASSERT_EQ(r.pages.size(), 3u);
        writePdf(r.pages, "out.pdf");
        const std::string pdf = fileBytes("out.pdf");
        EXPECT_EQ(pdf.substr(0, 5), "%PDF-");
        EXPECT_NE(pdf.find("%%EOF"), std::string::npos);
        EXPECT_EQ(count(pdf, "/Type /Page\n") + count(pdf, "/Type /Page "), 3u);
        EXPECT_EQ(count(pdf, box), 3u) << box;
    }
}

TEST(PageWriter, APngShowsEachDotAsACellOfItsPitchAtItsPlaceOnTheSheet) {
    TempDir dir;
    // PR 4: one column of eight dots at 60 x 72 dpi, at 360 dpi 6 x 5 pixels
    // each, from the margins at 0.25 and 0.5 inch (90 and 180 pixels); a
    // second column with only its top and bottom dots
    const Rendering r = renderPrinterStream(ESC + "K" + bytes({2, 0, 0xFF, 0x81}), 4);
    writePngPages(r.pages, "sheet.png", 360);
    MonoPicture p;
    std::string why;
    ASSERT_TRUE(readMonoPng("sheet-001.png", p, why)) << why;
    // an A4 sheet: 8.27 x 11.69 inch
    ASSERT_EQ(p.width, 2976);
    ASSERT_EQ(p.height, 4209);
    auto ink = [&](int x, int y) { return !p.dot(x, y); };
    for (int y = 180; y < 220; ++y) {
        EXPECT_TRUE(ink(90, y) && ink(95, y)) << y;
        EXPECT_EQ(ink(96, y), y < 185 || y >= 215) << y;
    }
    EXPECT_FALSE(ink(89, 200));
    EXPECT_FALSE(ink(93, 179));
    EXPECT_FALSE(ink(93, 220));
    EXPECT_FALSE(ink(102, 182));
}

TEST(PageWriter, ADotIsNotLostOnAPictureCoarserThanThePrinter) {
    TempDir dir;
    // one dot of 1/100 inch on PR 6, on a picture of 50 dots per inch
    const Rendering r = renderPrinterStream(ESC + "*t100R" + ESC + "*rA" + ESC + "*b1W" + bytes({0x40}), 6);
    writePngPages(r.pages, "coarse.png", 50);
    MonoPicture p;
    std::string why;
    ASSERT_TRUE(readMonoPng("coarse-001.png", p, why)) << why;
    int ink = 0;
    for (std::uint8_t lit : p.lit) ink += lit == 0;
    EXPECT_GE(ink, 1);
    EXPECT_LE(ink, 4);
}

TEST(PageWriter, ACharacterIsDrawnInsideItsCell) {
    TempDir dir;
    // column 3 of line 2 at 100 dpi: x 45..54, y 67..83
    const Rendering r = renderPrinterStream("\r\n  X", 4);
    writePngPages(r.pages, "text", 100);
    MonoPicture p;
    std::string why;
    ASSERT_TRUE(readMonoPng("text-001.png", p, why)) << why;
    int inside = 0, outside = 0;
    for (int y = 0; y < p.height; ++y)
        for (int x = 0; x < p.width; ++x)
            if (!p.dot(x, y)) ++(x >= 45 && x < 55 && y >= 67 && y < 84 ? inside : outside);
    EXPECT_GT(inside, 10);
    EXPECT_EQ(outside, 0);
}

TEST(PageWriter, PngPagesAreNumberedBeforeTheirExtension) {
    EXPECT_EQ(pngPageName("run.png", 1), "run-001.png");
    EXPECT_EQ(pngPageName("dir/Run.PNG", 12), "dir/Run-012.png");
    EXPECT_EQ(pngPageName("run", 1000), "run-1000.png");
    EXPECT_EQ(pngPageName(".png", 2), ".png-002.png");
}

TEST(PageWriter, AFileThatCannotBeWrittenIsAnErrorAndAnOldFileStays) {
    TempDir dir;
    const Rendering r = renderPrinterStream("text", 1);
    try {
        writePdf(r.pages, "missing/out.pdf");
        FAIL() << "no error";
    } catch (const IoError& e) {
        EXPECT_EQ(e.code(), 3);
    }
    // a name in another case is a file of its own, not the old one
    vaprix::test::putFile("OUT.PDF", "old");
    writePdf(r.pages, "out.pdf");
    EXPECT_EQ(fileBytes("OUT.PDF"), "old");
    EXPECT_EQ(fileBytes("out.pdf").substr(0, 5), "%PDF-");
}

TEST(PageWriter, PngPicturesReplaceTheOldOnesOnlyWhenAllAreWritten) {
    TempDir dir;
    // the second picture cannot be written (its name is a folder): the first
    // old picture stays as it was, and no temporary file is left
    vaprix::test::putFile("run-001.png", "old");
    std::filesystem::create_directory("run-002.png");
    const Rendering r = renderPrinterStream("one\ftwo", 4);
    ASSERT_EQ(r.pages.size(), 2u);
    EXPECT_THROW(writePngPages(r.pages, "run.png", 50), IoError);
    EXPECT_EQ(fileBytes("run-001.png"), "old");
    std::size_t files = 0;
    for ([[maybe_unused]] const auto& e : std::filesystem::directory_iterator(".")) ++files;
    EXPECT_EQ(files, 2u);
}

TEST(PageWriter, AShorterPrintoutRemovesThePicturesOfALongerOneOfTheSameName) {
    TempDir dir;
    namespace fs = std::filesystem;
    using vaprix::test::putFile;
    // an earlier printout of five sheets, and files that only look like its pictures
    for (const char* old : {"run-001.png", "run-002.png", "run-003.png", "run-005.png", "run-1000.png"})
        putFile(old, "old");
    const char* others[] = {"run-0004.png", "run-004.PNG", "run-x07.png", "run-006.png.txt", "rerun-009.png",
                            "other-003.png"};
    for (const char* other : others) putFile(other, "not a picture of this run");
    fs::create_directory("run-007.png");
    const Rendering r = renderPrinterStream("one\ftwo", 4);
    ASSERT_EQ(r.pages.size(), 2u);
    writePngPages(r.pages, "run.png", 50);
    EXPECT_NE(fileBytes("run-001.png"), "old");
    EXPECT_NE(fileBytes("run-002.png"), "old");
    for (const char* gone : {"run-003.png", "run-005.png", "run-1000.png"}) EXPECT_FALSE(fs::exists(gone)) << gone;
    for (const char* other : others) EXPECT_EQ(fileBytes(other), "not a picture of this run") << other;
    EXPECT_TRUE(fs::is_directory("run-007.png"));

    // a run that fails leaves the longer printout whole
    putFile("run-003.png", "old");
    fs::remove("run-002.png");
    fs::create_directory("run-002.png");
    EXPECT_THROW(writePngPages(r.pages, "run.png", 50), IoError);
    EXPECT_EQ(fileBytes("run-003.png"), "old");
}

TEST(PageWriter, SheetsFromMutatedStreamsAreDrawnToo) {
    // far right, far down, overprinted and huge blocks are all cut at the sheet's edge
    TempDir dir;
    const std::string wide = std::string(5000, 'W') + "\r" + ESC + "K" + bytes({0xFF, 0xFF}) + std::string(65535, '\x55');
    const Rendering r = renderPrinterStream(wide + ESC + "A" + bytes({255}) + "\n\n\nX", 1);
    writePdf(r.pages, "odd.pdf");
    writePngPages(r.pages, "odd.png", 50);
    EXPECT_EQ(fileBytes("odd.pdf").substr(0, 5), "%PDF-");
    EXPECT_TRUE(std::filesystem::exists("odd-001.png"));
}

} // namespace
} // namespace vaprix::vaprprn::test
