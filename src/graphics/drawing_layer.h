#pragma once
// The device-independent drawing layer the diagrams draw through: a world
// window per device mapped onto its dot grid, clipped dashed lines, and text
// in the 8 x 8 dot font. Device 1 is the screen, device 2 the printer page;
// each keeps its own drawing state, so a diagram can switch devices without
// losing the other one's window.
#include "graphics/back_end.h"
#include "graphics/device_surfaces.h"
#include "graphics/dot_font.h"
#include "graphics/line_clip.h"
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vaprix {

class Console;
struct Settings;

inline constexpr std::size_t kLongestDrawnText = 80;

struct DeviceState {
    int maxX = 0, maxY = 0;                  // the surface is 0..maxX x 0..maxY dots
    int viewX1 = 0, viewX2 = 0, viewY1 = 0, viewY2 = 0;   // always the whole surface
    int viewCentreX = 0, viewCentreY = 0;
    double windowX1 = 0, windowX2 = 0, windowY1 = 0, windowY2 = 0;   // world units
    double windowCentreX = 0, windowCentreY = 0;
    double scaleX = 1, scaleY = 1;           // device dots per world unit
    double offsetX = 0, offsetY = 0;         // device coordinate of world 0
    ClipRect clip;                           // equals the viewport
    bool open = false;                       // between OpenGraphics and CloseGraphics
};

// A world coordinate already scaled, as a device coordinate: truncated
// toward zero, saturated at +-32767.
int toDeviceUnits(double v);

class GraphicsLayer {
public:
    // fontPath: where "8x8.fon" is found; read at the first OpenGraphics.
    // Refusals (an adapter or printer setting without a surface) are
    // reported on the console.
    GraphicsLayer(const Settings& settings, GraphicsBackEnd& screen, GraphicsBackEnd& printer,
                  Console& console, std::string fontPath);

    void SelectDevice(int device);
    // False when the setting gives the device no surface: then nothing is
    // drawn until the next OpenGraphics. Throws GraphicsFatal (no font, no
    // window) and IoError (short font).
    bool OpenGraphics();
    void CloseGraphics();
    // Closes the current device without showing or printing what it holds.
    void DiscardGraphics();
    void SetWindow(double x1, double x2, double y1, double y2);
    void SetPen(int n);
    void SelectLineStyle(int n);
    void SetTextAlign(int n);
    void SetTextSize(int n);
    void DrawLine(double x1, double y1, double x2, double y2);
    void DrawRect(double x1, double y1, double x2, double y2);
    void DrawText(double x, double y, std::string_view text);

    int currentDevice() const { return device_; }
    const DeviceState& state(int device) const { return states_[slot(device)]; }
    int lineStyle() const { return lineStyle_; }
    int textAlign() const { return textAlign_; }
    int textSize() const { return textSize_; }

private:
    static std::size_t slot(int device) { return device == kGraphicsPrinter ? 1 : 0; }
    bool known() const { return device_ == kGraphicsScreen || device_ == kGraphicsPrinter; }
    DeviceState* openState();
    GraphicsBackEnd& backEnd() { return device_ == kGraphicsPrinter ? printer_ : screen_; }
    void fillBlock(const DeviceState& st, int x, int y, int size);

    const Settings& settings_;
    GraphicsBackEnd& screen_;
    GraphicsBackEnd& printer_;
    Console& console_;
    std::string fontPath_;
    DotFont font_;
    bool fontLoaded_ = false;
    std::array<DeviceState, 2> states_{};
    int device_ = 0;
    // shared by both devices, reset when a device is opened
    std::uint8_t lineStyle_ = 1;
    std::uint8_t textAlign_ = 1;
    std::uint8_t textSize_ = 1;
};

} // namespace vaprix
