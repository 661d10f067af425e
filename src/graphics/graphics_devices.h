#pragma once
// The graphics devices of one program run, made by main: the presenter it is
// given (the program's is the one the environment chooses), the screen and
// printer back ends, and the drawing
// layer over them. While it lives, the console's key waits show the screen
// diagram and read its window's keys.
#include "graphics/diagram_console.h"
#include "graphics/drawing_layer.h"
#include "graphics/printer_device.h"
#include "graphics/screen_device.h"
#include <memory>
#include <string>

namespace vaprix {

class PrinterPort;
struct Settings;

class GraphicsDevices {
public:
    GraphicsDevices(const Settings& settings, DiagramKeyConsole& console, PrinterPort& printer,
                    std::string fontPath, std::unique_ptr<ScreenPresenter> presenter);
    ~GraphicsDevices();
    GraphicsDevices(const GraphicsDevices&) = delete;
    GraphicsDevices& operator=(const GraphicsDevices&) = delete;

    GraphicsLayer& layer() { return layer_; }
    ScreenDevice& screen() { return screen_; }
    PrinterDevice& printer() { return printer_; }

private:
    DiagramKeyConsole& console_;
    std::unique_ptr<ScreenPresenter> presenter_;
    ScreenDevice screen_;
    PrinterDevice printer_;
    GraphicsLayer layer_;
};

} // namespace vaprix
