// A small diagram drawn through the layer onto the 640 x 200 screen, shown by
// the PNG presenter and read back from the file with libpng.
#include "graphics/diagram_files.h"
#include "graphics/graphics_devices.h"
#include "graphics_fixture.h"
#include "platform/png_reader.h"
#include "platform/png_writer.h"
#include "platform/virtual_console.h"
#include "ui/settings.h"
#include "support/temp_dir.h"
#include <gtest/gtest.h>

using namespace vaprix;
using namespace vaprix::test;

namespace {

// The window a device opens with puts world x + 0.5 on dot x.
constexpr double at(double d) { return d + 0.5; }

// Draws the picture: frame, diagonal, two dashed lines, aligned text.
void drawPicture(GraphicsLayer& g) {
    g.SelectDevice(kGraphicsScreen);
    ASSERT_TRUE(g.OpenGraphics());
    g.SetPen(1);
    g.DrawRect(at(0), at(0), at(639), at(199));
    g.DrawLine(at(0), at(0), at(639), at(199));
    g.SelectLineStyle(2);
    g.DrawLine(at(100), at(150), at(300), at(150));
    g.SelectLineStyle(3);
    g.DrawLine(at(20), at(20), at(20), at(180));
    g.SelectLineStyle(1);
    g.SetTextAlign(3);   // left, hanging below the point
    g.DrawText(at(40), at(190), "VAPRIX 20\xF8" "C  \xE0 = 0.5");
    g.SetTextAlign(5);   // centred both ways
    g.DrawText(at(320), at(130), "Pressure [Pa]");
    g.SetTextAlign(8);   // right, vertically centred
    g.DrawText(at(600), at(40), "Gr\x94\xE1" "e {x|y} @ ~ 100%");
}

struct PictureTest : ::testing::Test {
    TempDir dir;
    MonoPicture picture;
    DotFont font = deliveredFont();

    void SetUp() override {
        installDeliveredFont();
        Settings settings;
        settings.AD = 1;
        VirtualConsole text;
        DiagramKeyConsole console(text);
        FakePrinterPort port;
        GraphicsDevices devices(settings, console, port, "8x8.fon", std::make_unique<PngPresenter>(text, ""));
        drawPicture(devices.layer());
        text.key('x');
        ASSERT_EQ(console.readKey(), 'x');   // the diagram's key wait writes the file
        devices.layer().CloseGraphics();
        EXPECT_EQ(text.line(1).substr(0, 37), "Diagram written to ./diagram-0001.png");
        EXPECT_FALSE(std::filesystem::exists("diagram-0002.png")) << "one file per diagram";
        std::string why;
        ASSERT_TRUE(readMonoPng("diagram-0001.png", picture, why)) << why;
    }
    // device (x, y), y up, on the 640 x 200 picture
    bool lit(int x, int y) const { return picture.dot(x, 199 - y); }

    // The text's dots agree with the font: inked pixels lit, the rest dark.
    void expectText(const std::string& text, int left, int top) {
        for (std::size_t i = 0; i < text.size(); ++i)
            for (int r = 0; r < 8; ++r)
                for (int k = 0; k < 8; ++k) {
                    const bool inked = font.row(static_cast<unsigned char>(text[i]), r) & (0x80 >> k);
                    const int x = left + 8 * static_cast<int>(i) + k, y = top - r;
                    ASSERT_EQ(lit(x, y), inked) << "'" << text[i] << "' row " << r << " column " << k;
                }
    }
};

TEST_F(PictureTest, FrameDiagonalDashesAndTextAreWhereTheyWereDrawn) {
    ASSERT_EQ(picture.width, 640);
    ASSERT_EQ(picture.height, 200);
    for (int x = 0; x <= 639; ++x) ASSERT_TRUE(lit(x, 0) && lit(x, 199)) << "frame at x " << x;
    for (int y = 0; y <= 199; ++y) ASSERT_TRUE(lit(0, y) && lit(639, y)) << "frame at y " << y;
    // the diagonal: corner to corner, one dot per step
    EXPECT_TRUE(lit(1, 0) && lit(638, 199));
    EXPECT_TRUE(lit(320, 100) || lit(320, 99) || lit(321, 100));
    // style 2 on y = 150: x = 103, 107, ...
    for (int x = 100; x < 300; ++x) ASSERT_EQ(lit(x, 150), (x - 100) % 4 == 3) << "dash at x " << x;
    // style 3 up x = 20: four off, four on
    for (int y = 20; y < 180; ++y) ASSERT_EQ(lit(20, y), (y - 20) % 8 >= 4) << "dash at y " << y;
    expectText("VAPRIX 20\xF8" "C  \xE0 = 0.5", 40, 190);
    const std::string centred = "Pressure [Pa]";
    expectText(centred, 320 - 4 * static_cast<int>(centred.size()), 134);
    const std::string right = "Gr\x94\xE1" "e {x|y} @ ~ 100%";
    expectText(right, 600 - 8 * static_cast<int>(right.size()), 44);
}

} // namespace

namespace {

// A diagram file cut short is reported as unreadable, and reading it leaves
// nothing behind.
TEST(PngReadBack, TruncatedFileIsNotReadable) {
    TempDir dir;
    const ScreenImage image = ScreenSurface(640, 200, ScreenSurface::Layout::Rows).image();
    ASSERT_NO_THROW(writeMonoPng("cut.png", image.width, image.height, image.rows));
    std::filesystem::resize_file("cut.png", std::filesystem::file_size("cut.png") / 2);
    MonoPicture picture;
    std::string why;
    EXPECT_FALSE(readMonoPng("cut.png", picture, why));
    EXPECT_EQ(why, "not a readable PNG file");
}

} // namespace
