/*
 * Turns the text rows of the standards file into typed records and picks one by edition. Each line
 * is split into words, a Row keeps its figures by name, and the function for the row's method
 * copies them into a record. Figures stay text until a record asks for them, so a bad one surfaces
 * there, as an IoError with file and line. After the last line each of the three methods must have
 * exactly one default row, on which a lookup without an edition relies. The saturation formulas
 * work on constants read the same way.
 */
#include "assess/standards_data.h"

#include "model/file_fields.h"
#include "model/number_text.h"
#include "platform/files.h"
#include "platform/io_error.h"

#include <cmath>
#include <map>

namespace vaprix {

namespace {

constexpr std::string_view kRowKey = "ST";
constexpr std::string_view kDefaultWord = "DEFAULT";

// One row's words: blank-separated, a text in double quotes kept whole.
std::vector<std::string> rowWords(std::string_view line) {
    std::vector<std::string> words;
    std::size_t i = 0;
    while (i < line.size()) {
        while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
        // Trailing blanks end here; without this test they would add an empty last word.
        if (i >= line.size()) break;
        std::string word;
        // A quote mark only switches this state and is dropped, and it may stand inside a word:
        // instead="see part 5" becomes the one word instead=see part 5. Without a closing mark the
        // word runs to the end of the line.
        bool quoted = false;
        while (i < line.size() && (quoted || (line[i] != ' ' && line[i] != '\t'))) {
            if (line[i] == '"') quoted = !quoted;
            else word += line[i];
            ++i;
        }
        // Pushed even when empty, so a bare pair of quotes still counts as a word and the words
        // after it keep their positions.
        words.push_back(std::move(word));
    }
    return words;
}

// The figures of one row by name, and what it needs of them.
class Row {
public:
    // Words 1 to 3 are read by position, later ones by form, so DEFAULT may stand anywhere among
    // the figures. The row keeps a reference to path for its messages, so path must outlive it.
    Row(const std::vector<std::string>& words, const std::string& path, int line)
        : path_(path), line_(line) {
        if (words.size() < 4) fail("the method, the standard's name and its edition", "missing");
        standard_.method = words[1];
        standard_.name = words[2];
        standard_.edition = words[3];
        for (std::size_t i = 4; i < words.size(); ++i) {
            if (words[i] == kDefaultWord) {
                standard_.isDefault = true;
                continue;
            }
            const std::size_t eq = words[i].find('=');
            if (eq == std::string::npos || eq == 0) fail(words[i], "is not NAME=value");
            // Split at the first '=', so a value may hold more of them: a=b=c stores b=c under a.
            // A name given twice keeps the later value.
            figures_[words[i].substr(0, eq)] = words[i].substr(eq + 1);
        }
    }

    const StandardEdition& standard() const { return standard_; }

    double number(const char* name) const {
        double value = 0;
        if (!parseDecimal(text(name), value) || !std::isfinite(value)) fail(name, "is not a number");
        return value;
    }
    const std::string& text(const char* name) const {
        auto found = figures_.find(name);
        if (found == figures_.end()) fail(name, "missing");
        return found->second;
    }
    std::vector<ElementKind> kinds(const char* name) const {
        std::vector<ElementKind> kinds;
        const std::string& list = text(name);
        std::size_t start = 0;
        // With <= the piece after the last comma is looked up even when empty, as it is for an
        // empty list. For "a,b" start goes 0, 2, 4, and 4 is past the size of 3. Blanks around a
        // word are not trimmed.
        while (start <= list.size()) {
            std::size_t comma = list.find(',', start);
            if (comma == std::string::npos) comma = list.size();
            const std::string word = list.substr(start, comma - start);
            const auto kind = elementKindOfWord(word);
            if (!kind) fail(name, "names no element kind: " + word);
            kinds.push_back(*kind);
            start = comma + 1;
        }
        return kinds;
    }
    // Filled by position: the order must stay that of SaturationLaw's members.
    SaturationLaw saturation() const {
        return {number("psat_a_water"), number("psat_b_water"), number("psat_c_water"),
                number("psat_a_ice"),   number("psat_b_ice"),   number("psat_c_ice")};
    }

private:
    [[noreturn]] void fail(const std::string& what, const std::string& problem) const {
        throw IoError(kInvalidNumber, path_, "line " + std::to_string(line_) + ", " + what + " " + problem);
    }
    StandardEdition standard_;
    std::map<std::string, std::string, std::less<>> figures_;
    const std::string& path_;
    int line_;
};

BlockMethodData blockRow(const Row& row) {
    BlockMethodData d;
    d.standard = row.standard();
    d.delta0 = row.number("delta0");
    d.saturation = row.saturation();
    d.Rsi = row.number("Rsi");
    d.Rse = row.number("Rse");
    // By position again: hours, then temperature, humidity and pressure inside, then the same
    // outside. Reordering FixedClimate would shift these figures without a compile error.
    d.condensation = {row.number("c_hours"),   row.number("c_theta_i"), row.number("c_phi_i"),
                      row.number("c_p_i"),     row.number("c_theta_e"), row.number("c_phi_e"),
                      row.number("c_p_e")};
    // Set by name because the row gives only these three; temperatures and humidities stay 0.
    d.evaporation.hours = row.number("e_hours");
    d.evaporation.pInside = row.number("e_p_i");
    d.evaporation.pOutside = row.number("e_p_e");
    d.psatPlane = row.number("psat_plane");
    d.psatPlaneSunRoof = row.number("psat_plane_sun");
    d.sunRoofKinds = row.kinds("sun_kinds");
    d.outOfScope = row.kinds("out_of_scope");
    d.instead = row.text("instead");
    d.McMax = row.number("Mc_max");
    d.McMaxNonAbsorbing = row.number("Mc_max_non_absorbing");
    d.woodSolidIncrease = row.number("wood_solid");
    d.woodBoardIncrease = row.number("wood_board");
    return d;
}

MonthlyMethodData monthlyRow(const Row& row) {
    MonthlyMethodData d;
    d.standard = row.standard();
    d.delta0 = row.number("delta0");
    d.saturation = row.saturation();
    d.RsiSurface = row.number("Rsi_surface");
    d.RseSurface = row.number("Rse_surface");
    d.RsiHorizontal = row.number("Rsi_horizontal");
    d.RsiUpwards = row.number("Rsi_upwards");
    d.RsiDownwards = row.number("Rsi_downwards");
    d.Rse = row.number("Rse");
    d.phiMould = row.number("phi_mould");
    d.phiCondensation = row.number("phi_condensation");
    // Parsed as a decimal like the other figures; the cast drops a fraction, so 12.9 gives 12.
    d.months = static_cast<int>(row.number("months"));
    return d;
}

MinimumMethodData minimumRow(const Row& row) {
    MinimumMethodData d;
    d.standard = row.standard();
    d.climate.thetaInside = row.number("theta_i");
    d.climate.phiInside = row.number("phi_i");
    d.climate.thetaOutside = row.number("theta_e");
    d.Rsi = row.number("Rsi");
    d.Rse = row.number("Rse");
    d.phiCritical = row.number("phi_critical");
    d.thetaSiMin = row.number("theta_si_min");
    d.fRsiMin = row.number("fRsi_min");
    d.Rmin = row.number("R_min");
    d.RminCeiling = row.number("R_min_ceiling");
    d.ceilingKinds = row.kinds("ceiling_kinds");
    d.RminLight = row.number("R_min_light");
    d.lightMass = row.number("light_mass");
    return d;
}

template <class Data>
const Data* pick(const std::vector<Data>& rows, std::string_view edition) {
    // The first match in file order wins. The pointer leads into the vector, so it holds only
    // while the vector lives and its elements are not moved.
    for (const Data& row : rows)
        if (edition.empty() ? row.standard.isDefault : row.standard.edition == edition) return &row;
    return nullptr;
}

template <class Data>
void needDefault(const std::vector<Data>& rows, std::string_view method, const std::string& path) {
    // A method without rows counts 0 and fails just like one with two defaults, so the file must
    // cover all three methods.
    int defaults = 0;
    for (const Data& row : rows) defaults += row.standard.isDefault ? 1 : 0;
    if (defaults != 1)
        throw IoError(kReadError, path, std::string(method) + ": " + std::to_string(defaults) +
                                            " rows marked DEFAULT, one needed");
}

// Over water at and above 0 C, over ice below; the two meet at a.
double exponentOf(double b, double c, double theta) { return b * theta / (c + theta); }

} // namespace

double SaturationLaw::psat(double theta) const {
    return theta >= 0 ? aWater * std::exp(exponentOf(bWater, cWater, theta))
                      : aIce * std::exp(exponentOf(bIce, cIce, theta));
}

// b theta / (c + theta) = ln(psat / a) solved for theta, on the branch the
// pressure belongs to.
double SaturationLaw::temperatureAt(double p) const {
    // The pressure stands in for the sign of theta, as psat(0) is aWater. With a = 600, b = 17, c
    // = 238, theta = 17 gives y = 289 / 255 = 1.133, and back 238 * 1.133 / 15.867 = 17. The
    // logarithm needs p above 0.
    const bool water = p >= aWater;
    const double a = water ? aWater : aIce, b = water ? bWater : bIce, c = water ? cWater : cIce;
    const double y = std::log(p / a);
    return c * y / (b - y);
}

const BlockMethodData* StandardsData::blockMethod(std::string_view edition) const { return pick(block, edition); }
const MonthlyMethodData* StandardsData::monthlyMethod(std::string_view edition) const {
    return pick(monthly, edition);
}
const MinimumMethodData* StandardsData::minimumMethod(std::string_view edition) const {
    return pick(minimum, edition);
}

StandardsData parseStandardsData(const std::vector<std::string>& lines, const std::string& path) {
    StandardsData data;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::vector<std::string> words = rowWords(lines[i]);
        if (words.empty() || words[0] != kRowKey) continue;
        // Built before the method is looked at, so even a row of an unknown method needs its three
        // leading words and well-formed figures. Messages count lines from 1, hence i + 1.
        const Row row(words, path, static_cast<int>(i + 1));
        const std::string& method = row.standard().method;
        if (method == kBlockMethodWord) data.block.push_back(blockRow(row));
        else if (method == kMonthlyMethodWord) data.monthly.push_back(monthlyRow(row));
        else if (method == kMinimumMethodWord) data.minimum.push_back(minimumRow(row));
        // a method this program does not know is a later program's row
    }
    // Checked only after the loop, since the default may be the last row of its method.
    needDefault(data.block, kBlockMethodWord, path);
    needDefault(data.monthly, kMonthlyMethodWord, path);
    needDefault(data.minimum, kMinimumMethodWord, path);
    return data;
}

StandardsData readStandardsData(const std::string& path) { return parseStandardsData(readTextLines(path), path); }

StandardsData loadStandardsData() { return readStandardsData(resolvePath(findProgramFile(kStandardsFileName))); }

} // namespace vaprix
