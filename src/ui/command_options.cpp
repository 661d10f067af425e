/*
 * Splits a command line into leading options and the positional arguments after them. One pass
 * walks the arguments by a shared index, which optionValue moves on when an option's value is an
 * argument of its own. Nothing is thrown or printed: the first complaint is kept in the result's
 * refused text and reading goes on, so the caller has to look there before using the rest.
 */
#include "ui/command_options.h"

#include <string_view>

namespace vaprix {

namespace {
constexpr std::string_view kCsv = "--csv";
constexpr std::string_view kAssess = "--assess";
constexpr std::size_t kPositionalArguments = 7;

bool isOption(const std::string& arg) { return arg.size() >= 2 && arg.compare(0, 2, "--") == 0; }

// The value of "--name VALUE" or "--name=VALUE", if the argument is that option.
bool optionValue(const std::vector<std::string>& args, std::size_t& i, std::string_view name, std::string& value) {
    const std::string& arg = args[i];
    if (arg == name) {
        // Stepping i here makes the caller's loop pass over the value instead of reading it as the
        // next argument.
        value = i + 1 < args.size() ? args[++i] : std::string();
        return true;
    }
    // The size test keeps the look at the character after the name in range; "--csv=" matches with
    // an empty value, "--csvx" does not match.
    if (arg.size() > name.size() && arg.compare(0, name.size(), name) == 0 && arg[name.size()] == '=') {
        value = arg.substr(name.size() + 1);
        return true;
    }
    return false;
}
} // namespace

bool parseAssessmentList(std::string_view list, AssessmentChoice& choice, std::string& bad) {
    // Collected apart, so a bad word leaves the caller's choice untouched.
    AssessmentChoice chosen;
    std::size_t start = 0;
    // The end itself counts as a start, so an empty list or the last comma of "all," yields an
    // empty word, which is refused.
    while (start <= list.size()) {
        std::size_t comma = list.find(',', start);
        if (comma == std::string_view::npos) comma = list.size();
        const std::string_view word = list.substr(start, comma - start);
        if (word == kBlockMethodWord) chosen.din4108_3 = true;
        else if (word == kMonthlyMethodWord) chosen.iso13788 = true;
        else if (word == kMinimumMethodWord) chosen.din4108_2 = true;
        else if (word == kAllAssessmentsWord) chosen = {true, true, true};
        else {
            bad = std::string(word);
            return false;
        }
        start = comma + 1;
    }
    choice = chosen;
    return true;
}

CommandOptions readCommandOptions(const std::vector<std::string>& args) {
    CommandOptions options;
    std::size_t i = 0;
    for (; i < args.size() && isOption(args[i]); ++i) {
        const std::string& arg = args[i];
        // Tested first because "--" also passes isOption; the extra step keeps it out of the
        // positional arguments.
        if (arg == "--") {
            ++i;
            break;
        }
        if (arg == "--help") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (std::string directory; optionValue(args, i, kCsv, directory)) {
            if (directory.empty()) {
                if (options.refused.empty()) options.refused = "--csv needs a directory";
            } else {
                options.csvDirectory = directory;
            }
        } else if (std::string list; optionValue(args, i, kAssess, list)) {
            std::string bad;
            if (!parseAssessmentList(list, options.assess, bad) && options.refused.empty())
                options.refused = "--assess takes din4108-3, iso13788, din4108-2 or all, separated by commas, not \"" +
                                  bad + "\"";
        } else if (options.refused.empty()) {
            options.refused = "unknown option " + arg;
        }
    }
    options.arguments.assign(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
    // Beyond the seven arguments nothing is read, so an option put there
    // would be dropped without a word and the run end as if it were done.
    for (std::size_t k = kPositionalArguments; k < options.arguments.size() && options.refused.empty(); ++k)
        if (isOption(options.arguments[k]))
            options.refused = "options come before the seven arguments, not after them: " + options.arguments[k];
    return options;
}

} // namespace vaprix
