/*
 * Parses a climate file into a copy of the caller's data while a small table counts the lines
 * found for each key. The count serves twice: it is the row number for a CM or CA line, and at the
 * end it shows which keys fell short. The copy is moved over the caller's data after that last
 * check, so an exception before it changes nothing.
 */
#include "model/climate_file.h"

#include "model/file_fields.h"
#include "model/types.h"
#include "platform/files.h"
#include "platform/io_error.h"

namespace vaprix {

namespace {

struct KeyCount {
    const char* key;
    int needed;
    int found = 0;
};

// Takes the next count fields of the line in order. Callers pass the address of element 1, as
// element 0 of the tables is unused.
void readNumbers(LineFields& f, const char* key, double* first, int count) {
    for (int i = 0; i < count; ++i) first[i] = f.number(key);
}

} // namespace

void parseClimate(const std::vector<std::string>& lines, const std::string& path, ClimateData& climate) {
    ClimateData read = climate;
    // For CM and CA the number is exact; for the others it is a minimum, and a second line such as
    // CV overwrites the first.
    KeyCount counts[] = {{"C1", 1}, {"CV", 1}, {"CM", kInclinationClasses}, {"CA", kInclinationClasses},
                         {"MT", 1}, {"CC", 1}, {"CE", 1}, {"CI", 1}};
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].size() < 2) continue;
        int lineNumber = static_cast<int>(i + 1);
        LineFields f(lines[i], path, lineNumber);
        const std::string key = f.key();
        KeyCount* count = nullptr;
        for (auto& c : counts)
            if (key == c.key) count = &c;
        if (!count) continue;
        // Counted before the row is used, so rows start at 1: the third CM line fills A[3][1] to
        // A[3][5]. The check that follows has to precede the store, since an eighth row would lie
        // outside the array.
        ++count->found;
        // a table row beyond the seventh has no place to go
        if (count->needed > 1 && count->found > count->needed)
            throw IoError(kReadError, path, "line " + std::to_string(lineNumber) + ": more than " +
                                                std::to_string(count->needed) + " " + key + " lines");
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
            // The eight numbers come in pairs: x[1], y[1], x[2], y[2] and so on.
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
        // The first key in table order that falls short is the one reported, for example "5 CM
        // lines, 7 needed".
        if (c.found >= c.needed) continue;
        std::string what = c.needed == 1 ? std::string("no ") + c.key + " line"
                                         : std::to_string(c.found) + " " + c.key + " lines, " +
                                               std::to_string(c.needed) + " needed";
        throw IoError(kReadError, path, what);
    }
    climate = std::move(read);
}

void readClimate(ClimateData& climate) {
    // The same resolved path is opened and named in errors.
    std::string path = resolvePath(findProgramFile(kClimateFileName));
    parseClimate(readTextLines(path), path, climate);
}

} // namespace vaprix
