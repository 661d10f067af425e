#include "model/construction_file.h"

#include "model/file_fields.h"
#include "model/number_text.h"
#include "model/value_bounds.h"
#include "platform/io_error.h"

#include <algorithm>
#include <cmath>
#include <utility>
#include <vector>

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

// The assessment keys are written only where they say something: a file
// without them is the file of before, byte for byte.
void appendAssessmentLines(std::vector<std::string>& lines, const Construction& c, int n) {
    if (c.indoorSide != 0) lines.push_back("IN " + std::to_string(c.indoorSide));
    if (c.kind != ElementKind::Wall) lines.push_back("EK " + std::string(elementKindRow(c.kind).word));
    for (int i = 1; i <= n; ++i)
        if (c.layers[i].ventilated) lines.push_back("VL " + std::to_string(i));
}

// "LX CA 1 WOOD SOLID RHO 450", or nothing when the layer has none of them.
std::string layerExtrasLine(const Layer& l) {
    std::string line;
    if (l.CA != NOT_GIVEN) line += " CA " + shortestText(l.CA);
    if (l.wood != WoodKind::None) line += " WOOD " + std::string(woodKindRow(l.wood).word);
    if (l.RHO != NOT_GIVEN && std::isfinite(l.RHO)) line += " RHO " + shortestText(l.RHO);
    return line.empty() ? line : "LX" + line;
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
    // a layer line starts the layer afresh: its LX values follow it, or it has none
    l.CA = NOT_GIVEN;
    l.wood = WoodKind::None;
    l.RHO = NOT_GIVEN;
    l.ventilated = false;
}

int readIndoorSide(LineFields& f) {
    const int side = f.wholeNumber("IN");
    if (side != 1 && side != 2) f.refuse("IN", std::to_string(side));
    return side;
}

ElementKind readElementKind(LineFields& f) {
    const std::string word = f.word("EK");
    const auto kind = elementKindOfWord(word);
    if (!kind) f.refuse("EK", word);
    return *kind;
}

// Pairs of a word and its value, in any order; a word this reader does not
// know is passed over with its value, as a line of an unknown key is.
void readLayerExtras(LineFields& f, Layer& l) {
    while (f.more()) {
        const std::string key = f.word("LX");
        if (key == "CA") {
            const int absorbing = f.wholeNumber("CA");
            if (absorbing != 0 && absorbing != 1) f.refuse("CA", std::to_string(absorbing));
            l.CA = absorbing;
        } else if (key == "WOOD") {
            const std::string word = f.word("WOOD");
            const auto wood = woodKindOfWord(word);
            if (!wood) f.refuse("WOOD", word);
            l.wood = *wood;
        } else if (key == "RHO") {
            l.RHO = f.number("RHO");
        } else {
            f.word(key.c_str());
        }
    }
}

} // namespace

std::vector<std::string> constructionLines(const Construction& c) {
    std::vector<std::string> lines;
    lines.push_back("C1 " + rightAligned(c.comment, 15));
    int n = std::clamp(c.N, 0, kMaxLayers);
    appendAssessmentLines(lines, c, n);
    lines.push_back(surfaceLine("BL", c.left));
    for (int i = 1; i <= n; ++i) {
        lines.push_back(layerLine(c.layerNames[i], c.layers[i]));
        std::string extras = layerExtrasLine(c.layers[i]);
        if (!extras.empty()) lines.push_back(std::move(extras));
    }
    lines.push_back(surfaceLine("BR", c.right));
    return lines;
}

void parseConstruction(const std::vector<std::string>& lines, const std::string& path,
                       Construction& c) {
    Construction read = c;
    // The assessment keys are the file's alone: without them, their defaults.
    read.indoorSide = 0;
    read.kind = ElementKind::Wall;
    std::vector<std::pair<int, std::size_t>> ventilated;   // VL layer, line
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
        } else if (key == "LX") {
            if (layerCount == 0) f.misplaced("LX", "before the first layer line");
            readLayerExtras(f, read.layers[layerCount]);
        } else if (key == "IN") {
            read.indoorSide = readIndoorSide(f);
        } else if (key == "EK") {
            read.kind = readElementKind(f);
        } else if (key == "VL") {
            ventilated.push_back({f.wholeNumber("VL"), i});
        }
    }
    // a construction has at least one layer: every run and the editor rely on it
    if (layerCount == 0) throw IoError(kReadError, path, "no layer line");
    // VL may stand before the layer it names
    for (const auto& [layer, line] : ventilated) {
        if (layer < 1 || layer > layerCount) {
            LineFields f(lines[line], path, static_cast<int>(line + 1));
            f.refuse("VL", std::to_string(layer));
        }
        read.layers[layer].ventilated = true;
    }
    read.N = layerCount;
    c = std::move(read);
}

} // namespace vaprix
