#pragma once
// The options in front of the seven positional arguments of the command
// line: --csv DIR (or --csv=DIR), --assess LIST, --help and --version; "--"
// ends them. The
// first argument that does not start with "--" and everything after it are
// positional, so a plain name is a project file as it always was.
#include <string>
#include <string_view>
#include <vector>

namespace vaprix {

// The assessments against the standards, by the words --assess takes; the
// standards data file names its rows by the same words.
inline constexpr std::string_view kBlockMethodWord = "din4108-3";
inline constexpr std::string_view kMonthlyMethodWord = "iso13788";
inline constexpr std::string_view kMinimumMethodWord = "din4108-2";
inline constexpr std::string_view kAllAssessmentsWord = "all";

struct AssessmentChoice {
    bool din4108_3 = false;
    bool iso13788 = false;
    bool din4108_2 = false;
    bool any() const { return din4108_3 || iso13788 || din4108_2; }
};

// Reads a --assess list: the words above separated by commas. False (and
// the word in bad) for anything else.
bool parseAssessmentList(std::string_view list, AssessmentChoice& choice, std::string& bad);

struct CommandOptions {
    std::string csvDirectory;             // --csv: where the CSV results go; empty = none
    AssessmentChoice assess;              // --assess: the assessments after the run
    bool help = false;
    bool version = false;
    std::string refused;                  // what cannot be taken, for the user; empty = none
    std::vector<std::string> arguments;   // the positional arguments, as typed
};

CommandOptions readCommandOptions(const std::vector<std::string>& args);

} // namespace vaprix
