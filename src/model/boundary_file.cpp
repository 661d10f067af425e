#include "model/boundary_file.h"

#include "model/file_fields.h"
#include "model/number_text.h"
#include "model/value_bounds.h"
#include "platform/io_error.h"

#include <algorithm>
#include <cmath>

namespace vaprix {
namespace {

std::string wholeField(int n) { return rightAligned(std::to_string(n), 3); }

// an infinite or undefined value is stored as not given, so the file reads
// back; one its field's decimals cannot hold goes in exponent form
std::string periodField(double x, int width, int decimals) {
    return formatFixedExactly(std::isfinite(x) ? x : NOT_GIVEN, width, decimals);
}

std::string periodLine(const Period& p) {
    std::string line = "BC " + rightAligned(p.name.substr(0, kNameLength), kNameLength);
    line += periodField(p.D, 10, 4);
    appendField(line, periodField(p.t1, 8, kStoredTemperatureDecimals));
    appendField(line, periodField(p.p1, 8, kStoredPressureDecimals));
    appendField(line, periodField(p.t2, 8, kStoredTemperatureDecimals));
    appendField(line, periodField(p.p2, 8, kStoredPressureDecimals));
    return line;
}

// Years and steps count runs and divide a period: below 1 nothing sensible
// could be computed from them, and above the editor's 999 a run would take
// hours (the editor never writes more).
int countWithinBounds(LineFields& f, const char* field, ValueBounds bounds, const std::string& path,
                      int lineNumber) {
    int n = f.wholeNumber(field);
    const char* beyond = n < bounds.lower ? " below " : n > bounds.upper ? " above " : nullptr;
    if (beyond)
        throw IoError(kInvalidNumber, path,
                      "line " + std::to_string(lineNumber) + ", " + field + beyond +
                          std::to_string(static_cast<int>(n < bounds.lower ? bounds.lower : bounds.upper)));
    return n;
}

} // namespace

std::vector<std::string> boundaryLines(const BoundaryConditions& b) {
    std::vector<std::string> lines;
    lines.push_back("C1 " + rightAligned(b.comment, 15));
    lines.push_back("NC " + wholeField(b.NC));
    lines.push_back("NS " + wholeField(b.NS));
    int n = std::clamp(b.P, 0, kMaxPeriods);
    for (int p = 1; p <= n; ++p) lines.push_back(periodLine(b.periods[p]));
    return lines;
}

void parseBoundaryConditions(const std::vector<std::string>& lines, const std::string& path,
                             BoundaryConditions& b) {
    BoundaryConditions read = b;
    read.P = 0;
    read.NC = 1;
    read.NS = 1;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        int lineNumber = static_cast<int>(i + 1);
        LineFields f(lines[i], path, lineNumber);
        std::string key = f.key();
        if (key == "C1") {
            read.comment = f.comment(kCommentLength);
        } else if (key == "NC") {
            read.NC = countWithinBounds(f, "NC", kYearsBounds, path, lineNumber);
        } else if (key == "NS") {
            read.NS = countWithinBounds(f, "NS", kStepsBounds, path, lineNumber);
        } else if (key == "BC") {
            if (read.P == kMaxPeriods)
                throw IoError(kReadError, path, "more than " + std::to_string(kMaxPeriods) + " periods");
            Period& p = read.periods[++read.P];
            p.name = f.name();
            p.D = f.number("D");
            p.t1 = f.number("t1");
            p.p1 = f.number("p1");
            p.t2 = f.number("t2");
            p.p2 = f.number("p2");
        }
    }
    // at least one period: every run and the editor rely on it
    if (read.P == 0) throw IoError(kReadError, path, "no period line");
    b = std::move(read);
}

} // namespace vaprix
