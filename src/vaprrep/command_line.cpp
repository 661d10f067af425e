/*
 * Turns the arguments of vaprrep into a CommandLine and supplies the usage and help texts. The
 * result starts as Refuse, and a return on a mistake leaves it so with problem filled in; only a
 * parse that gets to the end with exactly two names makes it Report. The first mistake ends the
 * parse.
 */
#include "vaprrep/command_line.h"

#include "platform/whole_number.h"

namespace vaprix::vaprrep {

CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine c;
    std::vector<std::string> names;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // Help wins over what follows it but not over an earlier mistake: --help --period 99 shows
        // the help, --period 99 --help is refused.
        if (a == "--help" || a == "-h") {
            c.action = CommandLine::Action::Help;
            return c;
        }
        // Moves i on to the value, so that the loop does not read it again as an option or a name.
        // The next argument is taken whatever it looks like: --paper --period is refused for the
        // value --period, not for a missing one.
        auto value = [&](const char* option) -> const std::string* {
            if (i + 1 >= args.size()) {
                c.problem = std::string(option) + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (a == "--paper") {
            const std::string* v = value("--paper");
            if (!v) return c;
            if (*v == "a4") c.options.letter = false;
            else if (*v == "letter") c.options.letter = true;
            else {
                c.problem = "--paper takes a4 or letter, not " + *v;
                return c;
            }
        } else if (a == "--period") {
            const std::string* v = value("--period");
            if (!v) return c;
            const auto n = wholeNumber(*v);
            // 0 is refused too, since in Options it stands for no period chosen.
            if (!n || *n < 1 || *n > 36) {
                c.problem = "--period takes a period's number 1 to 36, not " + *v;
                return c;
            }
            c.options.period = static_cast<int>(*n);
        } else if (a == "--figures") {
            const std::string* v = value("--figures");
            if (!v) return c;
            c.options.figures = *v;
        } else if (a.size() > 1 && a[0] == '-' && a != "-") {
            c.problem = "unknown option " + a;
            return c;
        } else {
            names.push_back(a);
        }
    }
    // Checked after the loop, so options may stand before, between or after the two names.
    if (names.size() != 2) {
        c.problem = names.size() < 2 ? "a results folder and an output file are needed" : "too many arguments";
        return c;
    }
    c.options.results = names[0];
    c.options.output = names[1];
    c.action = CommandLine::Action::Report;
    return c;
}

std::string usageText() {
    return "usage: vaprrep RESULTS_DIR OUTPUT.pdf [--paper a4|letter] [--period N] [--figures DIR]\n";
}

std::string helpText() {
    return usageText() +
           "Writes the report of a run for the client as a PDF, from the folder that\n"
           "vaprix --csv RESULTS_DIR (with --assess for the assessments) wrote.\n"
           "  --paper a4|letter  the paper (a4, 595 x 842 points, unless given)\n"
           "  --period N         also the Glaser diagram of period N\n"
           "  --figures DIR      each figure also as an SVG file in DIR\n"
           "Exit status: 0 written, 1 a results file missing or wrong (one line names it)\n"
           "or the PDF not written, 2 a wrong command line.\n";
}

} // namespace vaprix::vaprrep
