/*
 * Splits the command line into leading options and the arguments after them. The scan stops at the
 * first argument without a leading --, or just after a bare --, and the rest is copied as it
 * stands. Errors do not throw: the first one is kept in refused, which main checks before help and
 * version.
 */
#include "ui/command_options.h"

#include <string_view>

namespace vaprix {

namespace {
constexpr std::string_view kCsv = "--csv";

bool isOption(const std::string& arg) { return arg.size() >= 2 && arg.compare(0, 2, "--") == 0; }
} // namespace

CommandOptions readCommandOptions(const std::vector<std::string>& args) {
    CommandOptions options;
    std::size_t i = 0;
    for (; i < args.size() && isOption(args[i]); ++i) {
        const std::string& arg = args[i];
        if (arg == "--") {
            // The break skips the loop's own increment, so the -- is stepped over here.
            ++i;
            break;
        }
        if (arg == "--help") {
            options.help = true;
        } else if (arg == "--version") {
            options.version = true;
        } else if (arg == kCsv || arg.compare(0, kCsv.size() + 1, "--csv=") == 0) {
            std::string directory;
            if (arg == kCsv) {
                // Consumes the value too: --csv out WALL leaves only WALL as an argument.
                if (i + 1 < args.size()) directory = args[++i];
            } else {
                directory = arg.substr(kCsv.size() + 1);
            }
            if (directory.empty()) {
                if (options.refused.empty()) options.refused = "--csv needs a directory";
            } else {
                options.csvDirectory = directory;
            }
        } else if (options.refused.empty()) {
            options.refused = "unknown option " + arg;
        }
    }
    options.arguments.assign(args.begin() + static_cast<std::ptrdiff_t>(i), args.end());
    return options;
}

} // namespace vaprix
