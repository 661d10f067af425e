#pragma once
// The diagrams on real devices: the printer page kept as it was drawn
// before it is sent, the screen surface as its presenter was shown it, the
// delivered font and messages, and a hand-made construction and run state.
// Pictures are read back in device dots (y = 0 at the bottom) through the
// window mapping written out once more here, and texts cell by cell
// against the font.
#include "diagrams/diagram_context.h"
#include "graphics/graphics_fixture.h"
#include "graphics/printer_device.h"
#include "graphics/screen_device.h"
#include "platform/virtual_console.h"
#include "reports/report_fixture.h"
#include "support/temp_dir.h"

#include <cmath>
#include <cstdio>
#include <set>
#include <functional>
#include <string>
#include <vector>

namespace vaprix::test {

// Keeps a copy of every page as drawn, then sends it as the device does.
struct KeepingPrinterDevice : PrinterDevice {
    using PrinterDevice::PrinterDevice;
    std::vector<PrinterPage> pages;
    void leave() override {
        if (page()) pages.push_back(*page());
        PrinterDevice::leave();
    }
};

// A picture in device coordinates, y = 0 at the bottom.
struct Picture {
    int width = 0, height = 0;
    std::function<bool(int, int)> lit;
    static Picture of(const PrinterPage& page) {
        const SurfaceSize s = page.surface();
        return {s.width(), s.height(), [&page](int x, int y) { return page.dot(x, y); }};
    }
    static Picture of(const ScreenImage& image) {
        return {image.width, image.height, [&image](int x, int y) {
                    return x >= 0 && x < image.width && y >= 0 && y < image.height &&
                           image.lit(x, image.height - 1 - y);
                }};
    }
    int litInRow(int y, int fromX, int toX) const {
        int n = 0;
        for (int x = fromX; x <= toX; ++x) n += lit(x, y);
        return n;
    }
    int litInColumn(int x, int fromY, int toY) const {
        int n = 0;
        for (int y = fromY; y <= toY; ++y) n += lit(x, y);
        return n;
    }
};

// World to device as the drawing layer maps a window onto a whole surface.
struct Mapping {
    double sx, ox, sy, oy;
    Mapping(int maxX, int maxY, double x1, double x2, double y1, double y2) {
        sx = maxX / (x2 - x1);
        sy = maxY / (y2 - y1);
        ox = maxX / 2 - sx * (x1 + x2) / 2;
        oy = maxY / 2 - sy * (y1 + y2) / 2;
    }
    int X(double x) const { return static_cast<int>(sx * x + ox); }
    int Y(double y) const { return static_cast<int>(sy * y + oy); }
};

// The text of n character cells from device (x, top): a cell that matches
// no glyph reads '?', an empty one ' '.
inline std::string readText(const Picture& pic, const DotFont& font, int x, int top, int n) {
    std::string text;
    for (int i = 0; i < n; ++i) {
        char found = '?';
        bool empty = true;
        for (int r = 0; r < 8; ++r)
            for (int k = 0; k < 8; ++k) empty = empty && !pic.lit(x + 8 * i + k, top - r);
        if (empty) {
            text += ' ';
            continue;
        }
        for (int c = 33; c < 256 && found == '?'; ++c) {
            bool same = true;
            for (int r = 0; r < 8 && same; ++r)
                for (int k = 0; k < 8 && same; ++k)
                    same = pic.lit(x + 8 * i + k, top - r) == ((font.row(static_cast<unsigned char>(c), r) & (0x80 >> k)) != 0);
            if (same) found = static_cast<char>(c);
        }
        text += found;
    }
    return text;
}

// The text of n cells placed as DrawText places text of that length at the
// world point with alignment a.
inline std::string textAt(const Picture& pic, const DotFont& font, const Mapping& m, double x, double y, int align,
                          int n) {
    const int h = (align - 1) / 3, v = (align - 1) % 3;
    return readText(pic, font, m.X(x) - h * n * 4, m.Y(y) + (2 - v) * 4, n);
}

// A whole number right-aligned in `width` columns.
inline std::string padded(long value, int width) {
    char text[32];
    std::snprintf(text, sizeof text, "%*ld", width, value);
    return text;
}

// Messages as delivered, so the titles are the program's own.
inline MessageTable deliveredMessages() {
    MessageTable table;
    loadMessages(table, TempDir::source("data/vaprmess.txt").string());
    return table;
}

struct DiagramFixture {
    TempDir dir;
    Settings settings;
    VirtualConsole text;
    DiagramKeyConsole console{text};
    CapturePrinter port;
    FakePresenter presenter;
    ScreenDevice screen{presenter};
    KeepingPrinterDevice printer{port};
    GraphicsLayer layer{settings, screen, printer, console, "8x8.fon"};
    MessageTable messages = deliveredMessages();
    ReportChannel channel{console, port, settings};
    DiagramContext context{layer, channel, messages, settings};
    DotFont font = deliveredFont();

    Project project;
    RunState state;
    double pressureAxisMax = 2500;
    long long historySteps = 0;

    DiagramFixture() {
        installDeliveredFont();
        console.attach(&screen);
        settings.AD = 3;
        settings.PR = 1;
        wall({0.1, 0.2});
        boundary(1, 1, 1, 30);
    }
    ~DiagramFixture() { console.attach(nullptr); }

    DiagramRun run() const { return {project, state, pressureAxisMax, historySteps}; }

    // Reports: bit i-1 of a mask selects report i.
    void select(int screenMask, int printerMask) {
        settings.SI = screenMask;
        settings.PI = printerMask;
        flagsFromMasks(settings);
    }

    // Layers of these thicknesses, each its own sub-layer, dry.
    void wall(const std::vector<double>& thicknesses) {
        Construction& c = project.construction;
        c.fileName = "WALL.WAL";
        c.N = static_cast<int>(thicknesses.size());
        c.interfaceCount = c.N + 1;
        c.sumD = 0;
        for (int k = 1; k <= c.N; ++k) {
            Layer& l = c.layers[k];
            l.DI = thicknesses[static_cast<std::size_t>(k - 1)];
            l.LA = 1;
            l.RE = l.DI;
            c.layerNames[k] = "Layer " + std::to_string(k);
            c.sumD += l.DI;
        }
        subLayers({});
    }
    // Sub-layers as (layer, d, w); nothing: one per layer, dry.
    struct Sub { int layer; double d; double w; };
    void subLayers(std::vector<Sub> subs) {
        const Construction& c = project.construction;
        if (subs.empty())
            for (int k = 1; k <= c.N; ++k) subs.push_back({k, c.layers[k].DI, 0});
        state.subLayerCount = static_cast<int>(subs.size());
        state.interfaceCount = state.subLayerCount + 1;
        for (int j = 1; j <= state.subLayerCount; ++j) {
            const Sub& s = subs[static_cast<std::size_t>(j - 1)];
            state.subLayers[j] = {s.layer, s.d, 0, 0, s.w};
        }
        state.layerCount = c.N;
    }
    void boundary(int years, int periods, int steps, double days) {
        BoundaryConditions& b = project.boundary;
        b.fileName = "WINTER.BOC";
        b.NC = years;
        b.P = periods;
        b.NS = steps;
        for (int p = 1; p <= periods; ++p) b.periods[p] = {"Month", days, 20, 1400, -5, 350, 60, 87};
        state.history.netCond[0] = years * periods * days;
    }

    const PrinterPage& lastPage() const { return printer.pages.back(); }
};

} // namespace vaprix::test
