/*
 * Maps world coordinates onto the dots of the selected device and passes lines and text to its
 * back end. OpenGraphics fills the device's DeviceState, setWindowOf derives scale and offset from
 * it, and DrawLine and DrawText apply those before clipping. Drawing calls go through openState,
 * so on a closed or unknown device they do nothing. Line style, text alignment and text size are
 * shared by both devices, and a successful open resets them.
 */
#include "graphics/drawing_layer.h"
#include "platform/console.h"
#include "platform/printer_table.h"
#include "ui/settings.h"
#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vaprix {

namespace {
constexpr double kSaturation = 32767;

std::string refusal(int device, int setting) {
    char text[96];
    if (device == kGraphicsScreen)
        std::snprintf(text, sizeof text, "Graphics adapter %d is not one of 1 to 4: no diagram on the screen", setting);
    else
        std::snprintf(text, sizeof text, "Printer type %d is not one of 1 to %d: no diagram printed", setting,
                      printerTypeCount());
    return text;
}

void setWindowOf(DeviceState& st, double x1, double x2, double y1, double y2) {
    st.windowX1 = x1;
    st.windowX2 = x2;
    st.windowY1 = y1;
    st.windowY2 = y2;
    st.windowCentreX = (x1 + x2) / 2;
    st.windowCentreY = (y1 + y2) / 2;
    st.scaleX = (st.viewX2 - st.viewX1) / (x2 - x1);
    st.scaleY = (st.viewY2 - st.viewY1) / (y2 - y1);
    st.offsetX = st.viewCentreX - st.scaleX * st.windowCentreX;
    st.offsetY = st.viewCentreY - st.scaleY * st.windowCentreY;
}
} // namespace

int toDeviceUnits(double v) {
    // The range test comes before the cast because converting a double that does not fit an int is
    // undefined. A NaN fails both comparisons and ends up as -32767.
    if (std::fabs(v) < kSaturation) return static_cast<int>(v);   // truncation toward zero
    return v > 0 ? static_cast<int>(kSaturation) : -static_cast<int>(kSaturation);
}

GraphicsLayer::GraphicsLayer(const Settings& settings, GraphicsBackEnd& screen, GraphicsBackEnd& printer,
                             Console& console, std::string fontPath)
    : settings_(settings), screen_(screen), printer_(printer), console_(console), fontPath_(std::move(fontPath)) {}

void GraphicsLayer::SelectDevice(int device) { device_ = device; }

DeviceState* GraphicsLayer::openState() {
    if (!known()) return nullptr;
    DeviceState& st = states_[slot(device_)];
    return st.open ? &st : nullptr;
}

bool GraphicsLayer::OpenGraphics() {
    if (!known()) return false;
    DeviceState& st = states_[slot(device_)];
    // the surface from the settings, attributes back to their start values
    const int setting = device_ == kGraphicsScreen ? settings_.AD : settings_.PR;
    const auto surface = device_ == kGraphicsScreen ? screenSurface(setting) : printerSurface(setting);
    if (!surface) {
        st.open = false;
        console_.writeLine(refusal(device_, setting));
        return false;
    }
    textAlign_ = 1;
    textSize_ = 1;
    lineStyle_ = 1;
    // the font, once per program run
    if (!fontLoaded_) {
        // If loading throws, fontLoaded_ stays false and the next OpenGraphics tries again.
        font_ = loadDotFont(fontPath_);
        fontLoaded_ = true;
    }
    // viewport, clip rectangle and window: the whole surface
    st.maxX = surface->maxX;
    st.maxY = surface->maxY;
    st.viewX1 = 0;
    st.viewX2 = st.maxX;
    st.viewY1 = 0;
    st.viewY2 = st.maxY;
    st.viewCentreX = st.viewX1 + (st.viewX2 - st.viewX1) / 2;
    st.viewCentreY = st.viewY1 + (st.viewY2 - st.viewY1) / 2;
    st.clip = ClipRect{0, st.maxX, 0, st.maxY};
    setWindowOf(st, 0, st.maxX, 0, st.maxY);
    // enter the device, then clear it
    backEnd().enter(setting);
    // Set only once enter has returned, so a device whose enter throws is not newly marked open.
    // The clear must follow enter, which is what creates the printer's page.
    st.open = true;
    backEnd().clear();
    return true;
}

void GraphicsLayer::CloseGraphics() {
    DeviceState* st = openState();
    if (!st) return;
    // Marked closed before the back end runs, so the state is closed even if leave throws.
    st->open = false;
    backEnd().leave();
}

void GraphicsLayer::DiscardGraphics() {
    DeviceState* st = openState();
    if (!st) return;
    st->open = false;
    backEnd().discard();
}

void GraphicsLayer::SetWindow(double x1, double x2, double y1, double y2) {
    if (!known()) return;
    // Accepted on a closed device too, but OpenGraphics resets the window to the whole surface, so
    // a window has to be set after opening.
    setWindowOf(states_[slot(device_)], x1, x2, y1, y2);
}

void GraphicsLayer::SetPen(int n) {
    // An out-of-range number keeps the current style here, whereas SelectLineStyle falls back to
    // style 1.
    if (n >= 1 && n <= kLineStyles) lineStyle_ = static_cast<std::uint8_t>(n);
}

void GraphicsLayer::SelectLineStyle(int n) {
    lineStyle_ = static_cast<std::uint8_t>((n >= 1 && n <= kLineStyles) ? n : 1);
}

void GraphicsLayer::SetTextAlign(int n) {
    if (n >= 1 && n <= 9) textAlign_ = static_cast<std::uint8_t>(n);
}

// The magnification is an 8-bit value: only the low byte of n is kept.
void GraphicsLayer::SetTextSize(int n) { textSize_ = static_cast<std::uint8_t>(n & 0xFF); }

void GraphicsLayer::DrawLine(double x1, double y1, double x2, double y2) {
    DeviceState* st = openState();
    if (!st) return;
    DeviceSegment s{toDeviceUnits(st->scaleX * x1 + st->offsetX), toDeviceUnits(st->scaleY * y1 + st->offsetY),
                    toDeviceUnits(st->scaleX * x2 + st->offsetX), toDeviceUnits(st->scaleY * y2 + st->offsetY)};
    // Cuts s in place, so the line below draws the shortened segment.
    if (!clipSegment(st->clip, s)) return;
    backEnd().line(s.x1, s.y1, s.x2, s.y2, dashPattern(lineStyle_));
}

void GraphicsLayer::DrawRect(double x1, double y1, double x2, double y2) {
    // Each side starts where the previous one ended, so a back end that omits a line's end point
    // still gets every corner from the next side. The dash pattern restarts at each corner.
    DrawLine(x1, y1, x2, y1);
    DrawLine(x2, y1, x2, y2);
    DrawLine(x2, y2, x1, y2);
    DrawLine(x1, y2, x1, y1);
}

// One font pixel: a block of size x size dots with its lower left at (x, y),
// only the part on the surface.
void GraphicsLayer::fillBlock(const DeviceState& st, int x, int y, int size) {
    // Clamping first keeps the loops on the surface. A size of 0 gives xTo below xFrom, so nothing
    // is drawn.
    const int xFrom = std::max(x, 0), xTo = std::min(x + size - 1, st.maxX);
    const int yFrom = std::max(y, 0), yTo = std::min(y + size - 1, st.maxY);
    for (int dy = yFrom; dy <= yTo; ++dy)
        for (int dx = xFrom; dx <= xTo; ++dx) backEnd().setDot(dx, dy);
}

void GraphicsLayer::DrawText(double x, double y, std::string_view text) {
    DeviceState* st = openState();
    if (!st) return;
    // Cut before aligning, so that centring and right alignment use the length actually drawn.
    text = text.substr(0, std::min(text.size(), kLongestDrawnText));
    // the reference point on the device
    int X = toDeviceUnits(st->scaleX * x + st->offsetX);
    int Y = toDeviceUnits(st->scaleY * y + st->offsetY);
    // alignment: h picks start, centre or end; v stands, centres or hangs
    const int s = textSize_;
    const int n = static_cast<int>(text.size());
    // Alignment 5 gives h = 1 and v = 1: ten characters at size 2 move X left by 80, half their
    // 160 dots, and Y up by 8, half the glyph height.
    const int h = (textAlign_ - 1) / 3;
    const int v = (textAlign_ - 1) % 3;
    X -= h * n * 4 * s;
    Y += (2 - v) * 4 * s;
    // each glyph, row 0 at the top
    for (char ch : text) {
        // Where char is signed, codes above 127 would otherwise become negative row indexes.
        const auto c = static_cast<unsigned char>(ch);
        for (int r = 0; r < 8; ++r) {
            const std::uint8_t bits = font_.row(c, r);
            for (int k = 0; k < 8; ++k)
                if (bits & (0x80 >> k)) fillBlock(*st, X + k * s, Y - r * s, s);
        }
        X += 8 * s;
    }
}

} // namespace vaprix
