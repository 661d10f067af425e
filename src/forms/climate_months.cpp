/*
 * Builds the generated year in steps on one set of periods: names and lengths first, then a
 * temperature and vapour pressure for each side as straight-line laws of the month's te, then the
 * humidity. outdoorSide decides which half of a period each law writes, so both compute functions
 * and exchangeSides have to agree on it. The compute functions leave phi untouched, so capHumidity
 * must run after either of them. The comment and file name are built from the parameters alone,
 * not from the months.
 */
#include "forms/climate_months.h"

#include "forms/input_kit.h"
#include "model/number_text.h"
#include "model/saturation.h"
#include "model/value_bounds.h"
#include "reports/report_context.h"
#include "ui/text_helpers.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace vaprix {

namespace {

constexpr int kMsgOrientationPart = 169, kMsgInclinationPart = 170;
constexpr int kMsgFactorPart = 171, kMsgIndoorPart = 172;
// A part is a blank, up to 10 characters of message, a blank and a value of up to 3 characters: 1
// + 10 + 1 + 3 = 15, so the cut in part() does not reach a value of that width.
constexpr std::size_t kPartMessageLength = 10, kPartLength = 15;
// Entry 0 is a filler so that the month number is the index. The lengths add up to 365.25 days,
// the mean year with its leap day spread out.
constexpr double kDays[kMonths + 1] = {0, 31, 28.25, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr double kHumidityCap = 99;   // %
constexpr std::size_t kErrorRoom = kScreenColumns - kErrorColumn + 1;   // from column 40 of line 19

// the class of each of the eight codes
constexpr int kClassOfCode[kOrientationCodeCount + 1] = {0, 1, 2, 3, 4, 5, 4, 3, 2};

// " orient. N ": a blank, the message (10 characters, trimmed), a blank, the value
std::string part(MessageTable& messages, int message, const std::string& value) {
    std::string text = cutMessage(messages, message, kPartMessageLength);
    trimBoth(text);
    return (" " + text + " " + value).substr(0, kPartLength);
}

std::string withoutBlanks(std::string text) {
    text.erase(std::remove(text.begin(), text.end(), ' '), text.end());
    return text;
}

} // namespace

OrientationCodes::OrientationCodes(const MessageTable& messages) {
    const std::string& all = messages[kMsgOrientationCodes];
    for (int k = 1; k <= kOrientationCodeCount; ++k) {
        // Zero-based offsets run 1, 4, 7 up to 22. A message that ends early leaves the later
        // codes as two blanks, and one cut inside a code is padded to two characters.
        std::size_t at = static_cast<std::size_t>(1 + 3 * (k - 1));
        std::string c = at < all.size() ? all.substr(at, 2) : std::string();
        c.resize(2, ' ');
        code[k] = c;
    }
}

// The comparison is exact, so the caller has to bring the text to two characters in capitals
// first, as askOrientationCode does.
int OrientationCodes::find(const std::string& text) const {
    for (int k = 1; k <= kOrientationCodeCount; ++k)
        if (code[k] == text) return k;
    return 0;
}

int OrientationCodes::orientationClass(const std::string& text) const {
    int k = find(text);
    return k == 0 ? 5 : kClassOfCode[k];
}

ClimateParameters startParameters(const OrientationCodes& codes) {
    ClimateParameters q;
    q.orientationCode = codes.code[1];
    q.orientationClass = codes.orientationClass(q.orientationCode);
    return q;
}

int inclinationClass(double inclination) {
    // For example 7 degrees gives 0.47, rounded 0, class 1; 7.5 gives 0.5, rounded 1, class 2; 90
    // gives 6, class 7. The clamp comes before the cast, so a large value out of range cannot
    // overflow the int.
    double s = std::round(inclination / 15) + 1;
    return static_cast<int>(std::clamp(s, 1.0, static_cast<double>(kInclinationClasses)));
}

void startClimateYear(BoundaryConditions& b, const MessageTable& messages) {
    b.P = kMonths;
    b.NC = 1;
    b.NS = 1;
    for (int i = 1; i <= kMonths; ++i) {
        // Cut before trimming, because the cut itself can leave a blank at the end.
        std::string name = messages[kMsgFirstMonth + i - 1].substr(0, kNameLength);
        trimRight(name);
        b.periods[i].name = name;
        b.periods[i].D = kDays[i];
    }
}

void computeOutdoorMonths(BoundaryConditions& b, const ClimateData& c, const ClimateParameters& q) {
    const int s = inclinationClass(q.inclination);
    const int o = std::clamp(q.orientationClass, 1, kOrientationClasses);
    // F 1 gives the table's law for this inclination and orientation, and F near 0 the reference
    // law A0, B0. With A0 = 2, A = 4 and F = 0.5 the offset is 3.
    const double offset = c.A0 + q.F * (c.A[s][o] - c.A0);
    const double slope = c.B0 + q.F * (c.B[s][o] - c.B0);
    for (int i = 1; i <= kMonths; ++i) {
        Period& period = b.periods[i];
        // F mixes the table's law and the reference law, both checked when
        // the climate file was read, so the month lies between them; the
        // formula's rounding (large coefficients that cancel, laws on a
        // bound) must not take it outside
        const double table = c.A[s][o] + c.B[s][o] * c.te[i], reference = c.A0 + c.B0 * c.te[i];
        const double theta =
            std::clamp(offset + c.te[i] * slope, std::min(table, reference), std::max(table, reference));
        // The outdoor vapour pressure depends on te alone; inclination, orientation and F change
        // only the temperature.
        double p = c.e[3] + c.e[4] * c.te[i];
        (q.outdoorSide == 1 ? period.t1 : period.t2) = theta;
        (q.outdoorSide == 1 ? period.p1 : period.p2) = p;
    }
}

void computeIndoorMonths(BoundaryConditions& b, const ClimateData& c, const ClimateParameters& q) {
    const int k = std::clamp(q.indoorClass, 1, kIndoorClasses);
    for (int i = 1; i <= kMonths; ++i) {
        Period& period = b.periods[i];
        double theta = c.a + c.b * c.te[i];
        // The class selects the vapour-pressure law only; the indoor temperature law a, b is
        // shared by the classes.
        double p = c.x[k] + c.y[k] * c.te[i];
        (q.outdoorSide == 1 ? period.t2 : period.t1) = theta;
        (q.outdoorSide == 1 ? period.p2 : period.p1) = p;
    }
}

void capHumidity(BoundaryConditions& b) {
    auto cap = [](double theta, double& p, double& phi) {
        double ps = saturationPressure(theta);
        // With ps = 2000 and p = 1990 phi is 99.5, so phi becomes 99 and p 1980. Pressure and
        // humidity are lowered together so that they still describe the same air. A negative
        // pressure passes through with a negative phi.
        phi = 100 * p / ps;
        // a pressure beyond any number stays one, for the refusal to name
        if (std::isfinite(p) && phi >= kHumidityCap) {
            phi = kHumidityCap;
            p = kHumidityCap / 100 * ps;
        }
    };
    for (int i = 1; i <= kMonths; ++i) {
        Period& period = b.periods[i];
        cap(period.t1, period.p1, period.phi1);
        cap(period.t2, period.p2, period.phi2);
    }
}

std::string monthRefusal(const BoundaryConditions& b) {
    for (int i = 1; i <= kMonths; ++i) {
        const Period& period = b.periods[i];
        const struct {
            double value;
            ValueBounds bounds;
            const char* column;   // as the table heads it
        } fields[] = {
            {period.t1, kTemperatureBounds, "temp 1"},
            {period.p1, vapourPressureBounds(period.t1), "vap.p 1"},
            {period.t2, kTemperatureBounds, "temp 2"},
            {period.p2, vapourPressureBounds(period.t2), "vap.p 2"},
        };
        // The order matters: a pressure is judged against bounds taken from its own temperature,
        // so that temperature is tested first and is the one reported when both fail.
        for (const auto& f : fields) {
            const std::string place = period.name + ": " + f.column + " ";
            const std::string problem = boundsProblem(f.value, f.bounds);
            if (problem.empty()) continue;
            // the bound matters more than the value where both do not fit
            if (place.size() + problem.size() > kErrorRoom) return place + boundsProblem(f.value, f.bounds, false);
            return place + problem;
        }
    }
    return {};
}

std::string buildClimateComment(MessageTable& messages, const ClimateData& c, const ClimateParameters& q) {
    const std::string orientation = part(messages, kMsgOrientationPart, q.orientationCode);
    const std::string inclination = part(messages, kMsgInclinationPart, formatFixed(q.inclination, 3, 0));
    const std::string factor = part(messages, kMsgFactorPart, formatFixed(q.F, 3, 1));
    const std::string indoor = part(messages, kMsgIndoorPart, rightAligned(q.indoorClass, 2));
    // Each part brings its own leading blank, so they are joined without separators. Four parts
    // and the location can exceed the limit, and then the end is lost: the indoor part when side 1
    // is outdoors, the factor when side 2 is.
    std::string comment = q.outdoorSide == 1
                              ? c.location + orientation + inclination + factor + indoor
                              : indoor + c.location + orientation + inclination + factor;
    return comment.substr(0, kCommentLength);
}

std::string buildClimateFileName(const ClimateData& c, const ClimateParameters& q) {
    std::string n = c.location.substr(0, 2);
    trimBoth(n);
    std::string code = q.orientationCode;
    trimRight(code);
    // The field is two wide, so 5 degrees comes out as a blank and a 5, and the blank must not get
    // into a file name. Location "Ab", code "N", 90 degrees and class 3 give "AbN90C3", or
    // "C3AbN90" with side 2 outdoors. F and the indoor laws are not in the name, so years that
    // differ only there propose the same one.
    const std::string g = withoutBlanks(formatFixed(q.inclination, 2, 0));
    const std::string k = "C" + std::to_string(q.indoorClass);
    return q.outdoorSide == 1 ? n + code + g + k : k + n + code + g;
}

void exchangeSides(BoundaryConditions& b, ClimateParameters& q) {
    // The flag and the values must change together: a later compute call writes to the side the
    // flag names and would otherwise overwrite the wrong half. Because phi moves too, no new
    // capping is needed.
    q.outdoorSide = q.outdoorSide == 1 ? 2 : 1;
    for (int i = 1; i <= kMonths; ++i) {
        Period& p = b.periods[i];
        std::swap(p.t1, p.t2);
        std::swap(p.p1, p.p2);
        std::swap(p.phi1, p.phi2);
    }
}

} // namespace vaprix
