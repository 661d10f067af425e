#include "model/climate_file.h"

#include "model/file_fields.h"
#include "model/types.h"
#include "model/value_bounds.h"
#include "platform/files.h"
#include "platform/io_error.h"

namespace vaprix {

namespace {

struct KeyCount {
    const char* key;
    int needed;
    int found = 0;
    // the line each was read from: rows 1..7 of CM and CA, else [1], the line whose values count
    std::array<int, kInclinationClasses + 1> lines{};
    std::string line(int row = 1) const {
        return "line " + std::to_string(lines[static_cast<std::size_t>(row)]) + ", " + key;
    }
};

using KeyCounts = std::array<KeyCount, 8>;

const KeyCount& counted(const KeyCounts& counts, std::string_view key) {
    for (const auto& c : counts)
        if (key == c.key) return c;
    return counts[0];
}

// Takes the next count fields of the line in order. Callers pass the address of element 1, as
// element 0 of the tables is unused.
void readNumbers(LineFields& f, const char* key, double* first, int count) {
    for (int i = 0; i < count; ++i) first[i] = f.number(key);
}

// Each law of the file gives, for every month, a value of a field of the
// boundary conditions: a temperature or a vapour pressure. A value the
// boundary-conditions editor would not take (or none at all, from numbers
// too large to multiply) is refused here, naming the line and its key,
// before the generator shows or saves it. The generator's factor F mixes the
// table's law with the reference law, so it stays within these bounds too.
void checkLaws(const ClimateData& c, const KeyCounts& counts, const std::string& path) {
    const ValueBounds pressure{0, highestVapourPressure()};
    auto check = [&](double value, ValueBounds bounds, const std::string& where, const std::string& what,
                     int month) {
        const std::string problem = boundsProblem(value, bounds);
        if (!problem.empty())
            throw IoError(kInvalidNumber, path,
                          where + ": " + what + " in month " + std::to_string(month) + " (CV " +
                              valueText(c.te[month]) + "): " + problem);
    };
    for (int i = 1; i <= kMonths; ++i) {
        const double te = c.te[i];
        check(c.A0 + c.B0 * te, kTemperatureBounds, counted(counts, "MT").line(), "reference outdoor temperature", i);
        for (int s = 1; s <= kInclinationClasses; ++s)
            for (int o = 1; o <= kOrientationClasses; ++o)
                check(c.A[s][o] + c.B[s][o] * te, kTemperatureBounds,
                      counted(counts, "CM").line(s) + " with " + counted(counts, "CA").line(s),
                      "outdoor temperature of orientation class " + std::to_string(o), i);
        check(c.e[3] + c.e[4] * te, pressure, counted(counts, "CE").line(), "outdoor vapour pressure", i);
        check(c.a + c.b * te, kTemperatureBounds, counted(counts, "CI").line(), "indoor temperature", i);
        for (int k = 1; k <= kIndoorClasses; ++k)
            check(c.x[k] + c.y[k] * te, pressure, counted(counts, "CC").line(),
                  "indoor vapour pressure of class " + std::to_string(k), i);
    }
}

} // namespace

void parseClimate(const std::vector<std::string>& lines, const std::string& path, ClimateData& climate) {
    ClimateData read = climate;
    KeyCounts counts = {{{"C1", 1}, {"CV", 1}, {"CM", kInclinationClasses}, {"CA", kInclinationClasses},
                         {"MT", 1}, {"CC", 1}, {"CE", 1}, {"CI", 1}}};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].size() < 2) continue;
        int lineNumber = static_cast<int>(i + 1);
        LineFields f(lines[i], path, lineNumber);
        const std::string key = f.key();
        KeyCount* count = nullptr;
        for (auto& c : counts)
            if (key == c.key) count = &c;
        if (!count) continue;
        ++count->found;
        // a table row beyond the seventh has no place to go
        if (count->needed > 1 && count->found > count->needed)
            throw IoError(kReadError, path, "line " + std::to_string(lineNumber) + ": more than " +
                                                std::to_string(count->needed) + " " + key + " lines");
        count->lines[static_cast<std::size_t>(count->needed > 1 ? count->found : 1)] = lineNumber;
        if (key == "C1") {
            read.location = f.name();
        } else if (key == "CV") {
            readNumbers(f, "CV", &read.te[1], kMonths);
        } else if (key == "CM") {
            readNumbers(f, "CM", &read.A[count->found][1], kOrientationClasses);
        } else if (key == "CA") {
            readNumbers(f, "CA", &read.B[count->found][1], kOrientationClasses);
        } else if (key == "MT") {
            read.A0 = f.number("MT");
            read.B0 = f.number("MT");
        } else if (key == "CC") {
            for (int k = 1; k <= kIndoorClasses; ++k) {
                read.x[k] = f.number("CC");
                read.y[k] = f.number("CC");
            }
        } else if (key == "CE") {
            readNumbers(f, "CE", &read.e[1], 4);
        } else if (key == "CI") {
            read.a = f.number("CI");
            read.b = f.number("CI");
        }
    }
    for (const auto& c : counts) {
        if (c.found >= c.needed) continue;
        std::string what = c.needed == 1 ? std::string("no ") + c.key + " line"
                                         : std::to_string(c.found) + " " + c.key + " lines, " +
                                               std::to_string(c.needed) + " needed";
        throw IoError(kReadError, path, what);
    }
    checkLaws(read, counts, path);
    climate = std::move(read);
}

void readClimate(ClimateData& climate) {
    // The same resolved path is opened and named in errors.
    std::string path = resolvePath(findProgramFile(kClimateFileName));
    parseClimate(readTextLines(path), path, climate);
}

} // namespace vaprix
