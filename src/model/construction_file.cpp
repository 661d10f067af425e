#include "model/construction_file.h"

#include "model/file_fields.h"
#include "model/number_text.h"
#include "model/value_bounds.h"
#include "platform/io_error.h"

#include <algorithm>
#include <cmath>

namespace vaprix {
namespace {

// Not given is stored as the number -1000 in every field; the number writer
// would give "-", which does not read back. The moisture fields use 6 columns
// for it, and so does CP, whose own two would run it into the mu field. An
// infinite or undefined value (derived from a zero divisor) is stored as not
// given too: written as "Inf" it would make the file unreadable. A value its
// field's decimals cannot hold goes in exponent form, so that a save changes
// no result.
bool storedAsNotGiven(double x) { return x == NOT_GIVEN || !std::isfinite(x); }

std::string valueField(double x, int width, int decimals) {
    if (storedAsNotGiven(x)) return rightAligned("-1000", std::max(width, 6));
    return formatNumberExactly(x, width, decimals);
}

std::string moistureField(double x) {
    if (storedAsNotGiven(x)) return rightAligned("-1000", 6);
    return formatNumberExactly(x, 8, 1);
}

std::string nameField(const std::string& name) {
    return rightAligned(name.substr(0, kNameLength), kNameLength);
}

std::string surfaceLine(const char* key, const Surface& s) {
    std::string line = std::string(key) + " " + nameField(s.name);
    line += valueField(s.alpha, 10, 1);
    appendField(line, valueField(s.MD, 10, 6));
    return line;
}

std::string layerLine(const std::string& name, const Layer& l) {
    std::string line = "LA " + nameField(name);
    line += valueField(l.DI, 10, 4);
    appendField(line, valueField(l.LA, 10, 4) + " ");
    appendField(line, valueField(l.MU, 10, 1));
    appendField(line, valueField(l.CP, 2, 0));
    appendField(line, moistureField(l.WC));
    appendField(line, moistureField(l.WM));
    appendField(line, moistureField(l.WA));
    return line;
}

void readSurface(LineFields& f, Surface& s) {
    s.name = f.name();
    s.alpha = f.number("alpha");
    s.MD = f.number("mu d");
}

void readLayer(LineFields& f, std::string& name, Layer& l) {
    name = f.name();
    l.DI = f.number("DI");
    l.LA = f.number("LA");
    l.MU = f.number("MU");
    l.CP = capillaryFlag(f.number("CP"));
    l.WC = f.number("WC");
    l.WM = f.number("WM");
    l.WA = f.number("WA");
}

} // namespace

std::vector<std::string> constructionLines(const Construction& c) {
    std::vector<std::string> lines;
    lines.push_back("C1 " + rightAligned(c.comment, 15));
    lines.push_back(surfaceLine("BL", c.left));
    int n = std::clamp(c.N, 0, kMaxLayers);
    for (int i = 1; i <= n; ++i) lines.push_back(layerLine(c.layerNames[i], c.layers[i]));
    lines.push_back(surfaceLine("BR", c.right));
    return lines;
}

void parseConstruction(const std::vector<std::string>& lines, const std::string& path,
                       Construction& c) {
    Construction read = c;
    int layerCount = 0;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        LineFields f(lines[i], path, static_cast<int>(i + 1));
        std::string key = f.key();
        if (key == "C1") {
            read.comment = f.comment(kCommentLength);
        } else if (key == "BL") {
            readSurface(f, read.left);
        } else if (key == "BR") {
            readSurface(f, read.right);
        } else if (key == "LA") {
            if (layerCount == kMaxLayers)
                throw IoError(kReadError, path, "more than " + std::to_string(kMaxLayers) + " layers");
            ++layerCount;
            readLayer(f, read.layerNames[layerCount], read.layers[layerCount]);
        }
    }
    // a construction has at least one layer: every run and the editor rely on it
    if (layerCount == 0) throw IoError(kReadError, path, "no layer line");
    read.N = layerCount;
    c = std::move(read);
}

} // namespace vaprix
