/*
 * Fills Settings from two sources and converts the report selection between masks and flags.
 * readSettings has to run before applyCommandLine: it resets the keys it reads, and it sets only
 * the masks SI and PI, which applyCommandLine may replace and then unpacks into flags. Unusable
 * input does not stop either function; the file's cases come back as notes, while the command line
 * falls back silently.
 */
#include "ui/settings.h"
#include "ui/command_options.h"
#include "platform/files.h"
#include "platform/io_error.h"
#include "platform/printer_table.h"
#include "platform/visible_text.h"
#include "platform/whole_number.h"

#include <cstdio>

namespace vaprix {

// Mask 5 is binary 101 and so selects reports 1 and 3.
void flagsFromMasks(Settings& s) {
    for (int i = 1; i <= kReportCount; ++i) {
        s.reports.screen[i] = (s.SI >> (i - 1)) & 1;
        s.reports.printer[i] = (s.PI >> (i - 1)) & 1;
    }
}

// Rebuilt from zero, so bits beyond the last report do not survive a round trip: 1025 unpacks to
// report 1 alone and comes back as 1.
void masksFromFlags(Settings& s) {
    s.SI = 0;
    s.PI = 0;
    for (int i = 1; i <= kReportCount; ++i) {
        if (s.reports.screen[i]) s.SI |= 1 << (i - 1);
        if (s.reports.printer[i]) s.PI |= 1 << (i - 1);
    }
}

namespace {

// A note quotes the file, so its control characters are made visible first.
std::string note(const std::string& text) { return visibleText(text).substr(0, 80); }

} // namespace

std::vector<std::string> readSettings(Settings& s, const std::string& fileName) {
    s.AD = 1;
    s.PR = 4;
    s.FF = 0;
    s.SI = 0;
    s.PI = 0;
    s.OutputInterval = 12;
    s.D1.clear();
    s.D2.clear();
    s.D3.clear();
    s.D4.clear();

    std::vector<std::string> notes;
    std::vector<std::string> lines;
    try {
        lines = readTextLines(fileName);
    } catch (const IoError& e) {
        notes.push_back(note(fileName + ": " + IoError::codeText(e.code()) + ", default settings used"));
        return notes;
    }

    // Each row ties a key to the field it fills and the inclusive range it accepts.
    struct NumberKey { const char* key; int* value; int low, high; };
    // Adapter and printer select tables elsewhere; other values are refused here.
    const NumberKey numbers[] = {
        {"AD", &s.AD, 1, 4}, {"PR", &s.PR, 1, printerTypeCount()}, {"FF", &s.FF, -32768, 32767},
        {"SI", &s.SI, -32768, 32767}, {"PI", &s.PI, -32768, 32767},
    };
    std::string* dirs[] = {&s.D1, &s.D2, &s.D3, &s.D4};

    for (size_t n = 0; n < lines.size(); ++n) {
        const std::string& line = lines[n];
        // The two-character key is cut and indexed below, so shorter lines are passed over without
        // a note.
        if (line.size() < 2) continue;
        std::string_view key = std::string_view(line).substr(0, 2);
        std::string_view rest = std::string_view(line).substr(2);
        bool known = false;
        for (const auto& k : numbers) {
            if (key != k.key) continue;
            known = true;
            // the whole number after the blanks; the rest of the line is a comment
            const std::optional<int> v = leadingWholeNumber(rest);
            // A refused number leaves the field as it stood: "AD 7" is over the limit of 4, so AD
            // keeps 1 or what an earlier line gave it.
            if (v && *v >= k.low && *v <= k.high) *k.value = *v;
            else {
                char where[48];
                std::snprintf(where, sizeof where, " line %zu ignored: ", n + 1);
                notes.push_back(note(fileName + where + line));
            }
        }
        // D1 to D4 map to indexes 0 to 3; lines with other unknown keys are ignored without a
        // note.
        if (!known && key[0] == 'D' && key[1] >= '1' && key[1] <= '4')
            *dirs[key[1] - '1'] = std::string(rest.substr(0, kDirectoryLength));
    }
    // Leading blanks go only after the cut to length, so they count towards it; a directory of
    // blanks alone ends up empty, the same as one not given.
    for (std::string* d : dirs) {
        auto first = d->find_first_not_of(' ');
        d->erase(0, first == std::string::npos ? d->size() : first);
    }
    return notes;
}

void applyCommandLine(Settings& s, const std::vector<std::string>& commandLine) {
    const CommandOptions options = readCommandOptions(commandLine);
    const std::vector<std::string>& args = options.arguments;
    s.csvDirectory = options.csvDirectory;
    s.assess = options.assess;
    // Counts from 1 like the positional arguments; null means not given.
    auto arg = [&](size_t i) -> const std::string* { return i <= args.size() ? &args[i - 1] : nullptr; };
    auto fileName = [](const std::string& base, const char* ext) {
        return (base + ext).substr(0, kDirectoryLength);
    };
    // The extension is always appended, so HOUSE becomes HOUSE.WAL.
    s.constructionFile = arg(1) ? fileName(*arg(1), ".WAL") : "VAPRWORK.WAL";
    s.boundaryFile = arg(2) ? fileName(*arg(2), ".BOC") : "VAPRWORK.BOC";
    s.headingFile = arg(3) ? fileName(*arg(3), ".PRT") : "VAPRWORK.PRT";
    auto number = [&](size_t i) { return arg(i) ? wholeNumber(*arg(i)) : std::nullopt; };
    // Without a usable number the parameter file's mask stands, whereas the interval and run kind
    // below fall back to fixed values.
    if (auto v = number(4)) s.SI = *v;
    if (auto v = number(5)) s.PI = *v;
    // The run produces its periodic reports every N steps, so N is at least 1.
    const std::optional<int> interval = number(6);
    s.OutputInterval = interval && *interval >= 1 ? *interval : 12;
    const std::optional<int> runKind = number(7);
    s.RunKind = runKind && *runKind >= 1 ? 1 : 0;
    flagsFromMasks(s);
    // Tests the whole command line, since options alone leave args empty yet still mean a batch
    // run.
    s.BatchMode = !commandLine.empty();
}

} // namespace vaprix
