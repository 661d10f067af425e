#include "vaprprn/printer_types.h"

#include <cstdio>
#include <stdexcept>

namespace vaprix::vaprprn {

namespace {

constexpr Ticks dpi(long n) { return pitchOf(n); }

// A type leaves the pitches it does not use at 0; the test keeps those from dividing by zero.
long perInch(Ticks pitch) { return pitch > 0 ? static_cast<long>(kTicksPerInch / pitch) : 0; }

// The whole number in `text` from `from` on, up to the first byte that is no digit.
long numberAt(std::string_view text, std::size_t from) {
    long n = 0;
    for (; from < text.size() && text[from] >= '0' && text[from] <= '9'; ++from) n = n * 10 + (text[from] - '0');
    return n;
}

// The resolution VAPRIX's own commands select for the type: a raster
// resolution command (ESC * t # R) in its set-up, or the third value of its
// counted header (count ; bytes per row ; dots per inch); 0 where they name none.
long resolutionSent(const PrinterType& t) {
    for (std::string_view part : t.setUp.parts)
        if (part.size() > 4 && part.substr(0, 3) == "\x1B*t" && part.back() == 'R') return numberAt(part, 3);
    if (t.countedHeader.given()) {
        const std::string_view after = t.countedHeader.after;   // ; bytes ; dots per inch ; . r
        const std::size_t second = after.find(';', 1);
        if (second != std::string_view::npos) return numberAt(after, second + 1);
    }
    return 0;
}

std::string vaprixNote(const PrinterType& t) {
    const long sent = resolutionSent(t);
    return sent > 0 ? " (VAPRIX: " + std::to_string(sent) + ")" : "";
}

// The density mode of VAPRIX's ESC * graphics command, -1 where it uses another.
int densityModeSent(const PrinterType& t) {
    const std::string_view c = t.graphicsCommand;
    return c.size() > 2 && c[0] == '\x1B' && c[1] == '*' ? static_cast<unsigned char>(c[2]) : -1;
}

} // namespace

const PrinterType& viewedType(int PR) {
    const PrinterType* type = printerType(PR);
    if (!type) throw std::out_of_range("no printer type " + std::to_string(PR));
    return *type;
}

std::string typeName(const PrinterType& type) { return "PR " + std::to_string(type.PR); }

Ticks columnPitch(const PrinterType& type) { return dpi(type.columnsPerInch); }
Ticks pinPitch(const PrinterType& type) { return dpi(type.pinsPerInch); }
Ticks rasterPitch(const PrinterType& type) { return dpi(type.rowsPerInch); }
Ticks textBaseline(const PrinterType& type) { return type.textBaselinePoints * kPointTicks; }

std::string printerTypeTable() {
    std::string out;
    char line[160];
    for (const PrinterType& t : printerTypes()) {
        switch (t.language) {
        case CommandLanguage::EscColumns: {
            std::string density;
            if (const int mode = densityModeSent(t); mode >= 0) {
                std::snprintf(line, sizeof line, "ESC * %d %ld x %ld dpi, ", mode, perInch(escStarPitch(mode)),
                              perInch(pinPitch(t)));
                density = line;
            }
            std::snprintf(line, sizeof line, "%sESC K %ld x %ld dpi", density.c_str(), perInch(columnPitch(t)),
                          perInch(pinPitch(t)));
            break;
        }
        case CommandLanguage::PercentColumns:
            std::snprintf(line, sizeof line, "ESC %% 2 %ld x %ld dpi", perInch(columnPitch(t)), perInch(pinPitch(t)));
            break;
        case CommandLanguage::RasterRows:
            std::snprintf(line, sizeof line, "ESC * b at %ld dpi until ESC * t sets it%s", perInch(rasterPitch(t)),
                          vaprixNote(t).c_str());
            break;
        case CommandLanguage::ControlSequences:
            std::snprintf(line, sizeof line, "ESC [ ... . r at the header's resolution%s", vaprixNote(t).c_str());
            break;
        }
        const std::string dots = line;
        std::snprintf(line, sizeof line, "  PR %d  %-13s  %s\n", t.PR, t.columnBytes() ? "8-dot columns" : "raster rows",
                      dots.c_str());
        out += line;
    }
    return out;
}

std::string typesSpeaking(CommandLanguage language) {
    std::string out;
    const std::span<const PrinterType> types = printerTypes();
    for (std::size_t i = 0; i < types.size(); ++i) {
        if (types[i].language != language) continue;
        std::size_t last = i;   // the end of a run of neighbouring types
        while (last + 1 < types.size() && types[last + 1].language == language) ++last;
        out += (out.empty() ? "PR " : ", ") + std::to_string(types[i].PR);
        if (last > i) out += "-" + std::to_string(types[last].PR);
        i = last;
    }
    return out;
}

Ticks escStarPitch(int mode) {
    // ESC * m: the density of mode m across; the rows keep the pin pitch.
    switch (mode) {
    case 0: return dpi(60);
    case 1: case 2: return dpi(120);
    case 3: return dpi(240);
    case 4: return dpi(80);
    case 5: return dpi(72);
    case 6: return dpi(90);
    // No real density has a pitch of 0, so a caller can use it as the sign of an unknown mode.
    default: return 0;
    }
}

} // namespace vaprix::vaprprn
