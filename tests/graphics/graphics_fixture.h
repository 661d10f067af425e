#pragma once
// Small stand-ins for the graphics tests: a printer sink that keeps its
// bytes, a presenter that records what it was asked to show, a back end
// that records the segments and dots it is handed, and font files.
#include "graphics/back_end.h"
#include "graphics/dot_font.h"
#include "graphics/screen_presenter.h"
#include "platform/printer_port.h"
#include <deque>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace vaprix::test {

struct FakePrinterPort : PrinterPort {
    std::string bytes;
    int opens = 0;
    bool open() override { ++opens; return true; }
    bool write(std::string_view b) override { bytes.append(b); return true; }
};

struct ScriptedKeys : KeySource {
    std::deque<int> keys;
    bool keyPressed() override { return !keys.empty(); }
    int readKey() override { int k = keys.front(); keys.pop_front(); return k; }
};

struct FakePresenter : ScreenPresenter {
    int opens = 0, closes = 0;
    std::vector<ScreenImage> shown;
    ScriptedKeys windowKeys;
    bool hasWindow = false;
    void open(int, int) override { ++opens; }
    void show(const ScreenImage& image) override { shown.push_back(image); }
    void close() override { ++closes; }
    KeySource* keySource() override { return hasWindow ? &windowKeys : nullptr; }
};

struct Segment {
    int x1, y1, x2, y2;
    bool operator==(const Segment&) const = default;
};

// Records the clipped segments and every dot, on a surface of any size.
struct RecordingBackEnd : GraphicsBackEnd {
    std::vector<Segment> segments;
    std::set<std::pair<int, int>> dots;
    int entered = 0, cleared = 0, left = 0;
    void enter(int) override { ++entered; }
    void clear() override { ++cleared; dots.clear(); }
    void setDot(int x, int y) override { dots.insert({x, y}); }
    void line(int x1, int y1, int x2, int y2, std::uint16_t) override { segments.push_back({x1, y1, x2, y2}); }
    void leave() override { ++left; }
};

inline void writeFontFile(const std::string& path, const FontTable& table, std::size_t bytes = kFontRecordBytes) {
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(table.data()), static_cast<std::streamsize>(std::min(bytes, table.size())));
}

// The delivered font, put into the current directory.
inline void installDeliveredFont() {
    std::filesystem::copy_file(std::filesystem::path(VAPRIX_TEST_SOURCE_DIR) / "data/8x8.fon", "8x8.fon",
                               std::filesystem::copy_options::overwrite_existing);
}

inline DotFont deliveredFont() {
    return loadDotFont((std::filesystem::path(VAPRIX_TEST_SOURCE_DIR) / "data/8x8.fon").string());
}

} // namespace vaprix::test
