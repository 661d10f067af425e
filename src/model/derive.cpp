/*
 * Computes the values a construction and its boundary conditions imply: resistances, layer Z
 * values, totals and relative humidities. Creation and loading both end in recomputeTotals, which
 * needs the surface Rs and Z and each layer's RE and MD to be set first. Two kinds of missing
 * value pass through here: the NOT_GIVEN number, tested before arithmetic where it would pass for
 * a real value, and the infinities or NaN that quotient returns for a zero divisor.
 */
#include "model/derive.h"

#include "model/boundary_file.h"
#include "model/number_text.h"
#include "model/saturation.h"
#include "ui/messages.h"
#include "ui/text_helpers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>

namespace vaprix {
namespace {

// N as the tables can hold it; the readers never let it grow past them
int layerCount(const Construction& c) { return std::clamp(c.N, 0, kMaxLayers); }

bool given(double v) { return v != NOT_GIVEN; }

void deriveSurface(Surface& s) {
    s.Rs = quotient(1.0, s.alpha);
    s.Z = kVapourFactor * s.MD;
}

Surface defaultSurface(const std::string& name, double alpha, double md) {
    Surface s;
    s.name = name;
    // Trimming comes before the cut, so blanks around a long message text do not use up the name's
    // characters.
    trimBoth(s.name);
    if (s.name.size() > kNameLength) s.name.resize(kNameLength);
    s.alpha = alpha;
    s.MD = md;
    deriveSurface(s);
    return s;
}

} // namespace

double relativeHumidity(double p, double theta) {
    if (!given(p) || !given(theta)) return NOT_GIVEN;
    return quotient(100.0 * p, saturationPressure(theta));
}

double quotient(double a, double b) {
    if (b != 0) return a / b;
    if (a == 0 || std::isnan(a)) return std::numeric_limits<double>::quiet_NaN();
    // The sign follows both operands, a negative zero included: 1 / -0.0 gives minus infinity.
    return std::copysign(std::numeric_limits<double>::infinity(), a) * (std::signbit(b) ? -1.0 : 1.0);
}

// Goes through the text form instead of rounding arithmetically, so the result is the very double
// a reader gets back: 20.04 with one decimal becomes "20.0", then 20.0. If the text does not
// parse, x is returned unchanged.
double asStored(double x, int decimals) {
    if (!given(x) || !std::isfinite(x)) return x;
    double back = x;
    return parseDecimal(formatFixed(x, 0, decimals), back) ? back : x;
}

void newConstruction(Construction& c, const MessageTable& messages) {
    c.comment.clear();
    c.N = 1;
    c.interfaceCount = 2;
    c.layerNames.fill(std::string());
    c.layers.fill(Layer{});
    c.indoorSide = 0;
    c.kind = ElementKind::Wall;
    c.left = defaultSurface(messages[114], 23, 0.0014);
    c.right = defaultSurface(messages[115], 8, 0.0084);
    c.initialCondensate.fill(0);
    // No layer has a resistance yet, so R_T is that of the two surfaces alone: 1/23 + 1/8, about
    // 0.168.
    recomputeTotals(c);
}

void newBoundaryConditions(BoundaryConditions& b) {
    b.comment.clear();
    b.NC = 1;
    b.NS = 1;
    b.P = 1;
    b.periods.fill(Period{});
}

void recomputeAfterLoad(Construction& c) {
    trimBoth(c.comment);
    c.interfaceCount = c.N + 1;
    deriveSurface(c.left);
    deriveSurface(c.right);
    for (int i = 1; i <= layerCount(c); ++i) {
        trimBoth(c.layerNames[i]);
        Layer& l = c.layers[i];
        // -1000 / -1000 would be a resistance of 1 m2K/W counted in R_T
        l.RE = given(l.DI) && given(l.LA) ? quotient(l.DI, l.LA) : NOT_GIVEN;
        l.MD = given(l.DI) && given(l.MU) ? l.DI * l.MU : NOT_GIVEN;
        l.Z = kVapourFactor * l.MD;
    }
    // There is one more interface than layers, counting both outer faces, hence the + 1.
    for (int i = 1; i <= layerCount(c) + 1; ++i) c.initialCondensate[i] = 0;
    recomputeTotals(c);
}

void recomputeTotals(Construction& c) {
    c.sumR = 0;
    c.sumZ = 0;
    c.sumD = 0;
    for (int i = 1; i <= layerCount(c); ++i) {
        Layer& l = c.layers[i];
        // Written as a negation so that a NaN from 0 / 0 is skipped along with zero and the
        // negative NOT_GIVEN; RE <= 0 would let NaN into the sums. A skipped layer adds neither Z
        // nor thickness.
        if (!(l.RE > 0)) continue;
        l.Z = kVapourFactor * l.MD;
        c.sumR += l.RE;
        c.sumZ += l.Z;
        c.sumD += l.DI;
    }
    c.RT = c.left.Rs + c.sumR + c.right.Rs;
    c.ZT = c.left.Z + c.sumZ + c.right.Z;
}

void recomputeHumidityAfterLoad(BoundaryConditions& b) {
    trimBoth(b.comment);
    for (int p = 1; p <= std::clamp(b.P, 0, kMaxPeriods); ++p) {
        Period& per = b.periods[p];
        trimBoth(per.name);
        per.phi1 = relativeHumidity(per.p1, per.t1);
        per.phi2 = relativeHumidity(per.p2, per.t2);
    }
}

double temperatureAsStored(double theta) { return asStored(theta, kStoredTemperatureDecimals); }

// theta and p are references into the period, so both are already rounded when the humidity is
// computed from them: 20.04 and 1170.4 become 20.0 and 1170 first. A side other than 1 is taken as
// side 2.
void keepSideAsStored(Period& period, int side) {
    double& theta = side == 1 ? period.t1 : period.t2;
    double& p = side == 1 ? period.p1 : period.p2;
    theta = asStored(theta, kStoredTemperatureDecimals);
    p = asStored(p, kStoredPressureDecimals);
    (side == 1 ? period.phi1 : period.phi2) = relativeHumidity(p, theta);
}

void keepAsStored(Period& period) {
    keepSideAsStored(period, 1);
    keepSideAsStored(period, 2);
}

} // namespace vaprix
