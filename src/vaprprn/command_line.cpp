/*
 * Turns the argument list into a CommandLine and builds the usage and help texts. parseCommandLine
 * goes through the arguments once, gathering options and operands in whatever order they come, and
 * checks each option's value on the spot. What depends on the whole line, such as a missing
 * printer, the number of files, the output format and whether a resolution fits it, is settled
 * after the loop. A refusal is returned as a value with its reason, not thrown.
 */
#include "vaprprn/command_line.h"
#include "vaprprn/page_writer.h"
#include "vaprprn/printer_types.h"
#include "platform/whole_number.h"

#include <algorithm>
#include <cctype>
#include <optional>
#include <sstream>

namespace vaprix::vaprprn {

namespace {

// Letter case does not matter, so "RUN.PNG" counts. The cast to unsigned char is needed because
// tolower is undefined for negative char values.
bool endsWithPng(const std::string& path) {
    if (path.size() < 4) return false;
    std::string ext = path.substr(path.size() - 4);
    for (char& c : ext) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return ext == ".png";
}

constexpr std::size_t kHelpWidth = 79;

// The words of a paragraph in lines of at most kHelpWidth characters; "PR n"
// stays on one line.
std::string wrapped(std::string text) {
    constexpr char kKept = '\x1F';
    // The blank after PR becomes a character that >> does not split at, so "PR 4" is read as one
    // word; the blank is put back once the lines are made.
    for (std::size_t at = 0; (at = text.find("PR ", at)) != std::string::npos; at += 3) text[at + 2] = kKept;
    std::string out, line;
    std::istringstream words(text);
    for (std::string word; words >> word;) {
        // The 1 is the blank before the word: 75 characters and a word of 3 make 79 and fit, a
        // word of 4 starts a new line. A word longer than the width gets a line of its own, uncut.
        if (!line.empty() && line.size() + 1 + word.size() > kHelpWidth) {
            out += line + "\n";
            line.clear();
        }
        line += (line.empty() ? "" : " ") + word;
    }
    out += line + "\n";
    std::replace(out.begin(), out.end(), kKept, ' ');
    return out;
}

std::string printerTypeRange() { return "1 to " + std::to_string(printerTypeCount()); }

// The action stays at its default, Refuse, and the options read so far are dropped.
CommandLine refuse(std::string problem) {
    CommandLine c;
    c.problem = std::move(problem);
    return c;
}

} // namespace

CommandLine parseCommandLine(const std::vector<std::string>& args) {
    CommandLine c;
    std::optional<OutputFormat> format;
    std::optional<int> dpi;
    std::vector<std::string> operands;
    bool optionsEnd = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        // A lone "-" is an operand, as it names standard input; after "--" a file name may begin
        // with a dash.
        if (optionsEnd || a == "-" || a.empty() || a[0] != '-') {
            operands.push_back(a);
            continue;
        }
        if (a == "--") {
            optionsEnd = true;
            continue;
        }
        // Help wins over whatever follows and over missing operands, but a bad option before it
        // has already been refused.
        if (a == "--help" || a == "-h") {
            c.action = CommandLine::Action::Help;
            return c;
        }
        if (a == "--page-numbers") {
            c.options.pageNumbers = true;
            continue;
        }
        if (a == "--pdf" || a == "--png") {
            const OutputFormat f = a == "--pdf" ? OutputFormat::Pdf : OutputFormat::Png;
            // Giving the same format twice is accepted.
            if (format && *format != f) return refuse("--pdf and --png cannot both be given");
            format = f;
            continue;
        }
        // options with a value: "--printer 4" or "--printer=4"
        std::string name = a, value;
        // Split at the first '=', so a value may hold more of them; "--dpi=" gives an empty value,
        // which the checks below judge, not a missing one.
        const auto eq = a.find('=');
        if (eq != std::string::npos) {
            name = a.substr(0, eq);
            value = a.substr(eq + 1);
        }
        // Checked before a value is fetched, so an unknown option at the end is not reported as
        // lacking one.
        if (name != "--printer" && name != "--dpi" && name != "--paper") return refuse("unknown option " + a);
        if (eq == std::string::npos) {
            if (i + 1 >= args.size()) return refuse(name + " needs a value");
            // The next argument is taken even if it starts with a dash: "--dpi --png" reads
            // "--png" as the resolution.
            value = args[++i];
        }
        if (name == "--paper") {
            std::string paper = value;
            for (char& ch : paper) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
            if (paper == "a4") c.options.sheet = kA4Sheet;
            else if (paper == "letter") c.options.sheet = kLetterSheet;
            else return refuse("--paper takes a4 or letter, not '" + value + "'");
            continue;
        }
        const std::optional<int> n = wholeNumber(value);
        if (name == "--printer") {
            if (!n || !printerType(*n))
                return refuse("--printer takes a printer type " + printerTypeRange() + ", not '" + value + "'");
            c.options.printer = *n;
        } else {
            if (!n || *n < kLowestPngResolution || *n > kHighestPngResolution)
                return refuse("--dpi takes " + std::to_string(kLowestPngResolution) + " to " +
                              std::to_string(kHighestPngResolution) + " dots per inch, not '" + value + "'");
            dpi = *n;
        }
    }
    // 0 is the default in Options, so it means that --printer was not given.
    if (c.options.printer == 0) return refuse("the printer type is missing (--printer N)");
    if (operands.size() != 2)
        return refuse(operands.size() < 2 ? "INPUT and OUTPUT are both needed" : "too many files: " + operands[2]);
    c.options.input = operands[0];
    c.options.output = operands[1];
    // An option outranks the file name: --pdf with OUTPUT "run.png" writes a PDF.
    c.options.format = format.value_or(endsWithPng(c.options.output) ? OutputFormat::Png : OutputFormat::Pdf);
    // Must wait for the final format, which may come from a later --png or from the name alone:
    // "--dpi 150 in out.png" is accepted.
    if (dpi && c.options.format != OutputFormat::Png) return refuse("--dpi is for PNG pictures");
    c.options.dotsPerInch = dpi.value_or(kDefaultPngResolution);
    c.action = CommandLine::Action::Render;
    return c;
}

std::string usageText() {
    return "usage: vaprprn --printer N [--paper a4 | letter] [--page-numbers]\n"
           "               [--png | --pdf] [--dpi D] INPUT OUTPUT\n"
           "       vaprprn --help\n";
}

// The printer numbers, the resolution table and the types listed for each command are asked for at
// run time, while the --dpi range and default are typed into the text and must be changed here
// along with their constants.
std::string helpText() {
    return usageText() +
           "\n"
           "Shows what VAPRIX sent to its printer as pages: a PDF with one page per\n"
           "sheet of paper, or one PNG picture per sheet.\n"
           "\n"
           "  --printer N  the printer type the bytes were sent for: PR " + printerTypeRange() + "\n"
           "  --paper P    a4 (the default) or letter: the size of the sheets, and the\n"
           "               form length a form feed moves the paper on by\n"
           "  --page-numbers\n"
           "               \"page N of M\" in the top margin of every sheet\n"
           "  --pdf        OUTPUT is a PDF file (the default unless OUTPUT ends in .png)\n"
           "  --png        one PNG file per sheet: OUTPUT with -001, -002, ... before .png;\n"
           "               once they are all in place, the pictures of that name beyond\n"
           "               the last sheet (left by a longer printout) are removed\n"
           "  --dpi D      resolution of the PNG pictures, 50 to 600 dots per inch (300)\n"
           "  --help       this text\n"
           "  INPUT        the printer bytes, for example LPT1.PRN; - reads standard input\n"
           "  OUTPUT       the file to write, replacing an old one only when complete\n"
           "\n"
           "Text is code page 437 at 10 characters per inch and 6 lines per inch until a\n"
           "line-spacing command sets another. CR without LF prints over the same line;\n"
           "a form feed ends the sheet. The paper is continuous, in sheets of A4 (210 x\n"
           "297 mm) or letter (8.5 x 11 inch); printing starts 0.25 inch from the left\n"
           "edge and 0.5 inch below the top of form, and a form longer than a sheet runs\n"
           "on over the perforation.\n"
           "\n"
           "Dots are placed at the printer's resolution (dots per inch across x down):\n" +
           printerTypeTable() +
           "ESC * density modes across: 0 60, 1 and 2 120, 3 240, 4 80, 5 72, 6 90.\n" +
           wrapped("ESC * t takes 75, 100, 150 or 300. Line spacing: ESC A n/72 and ESC 3 n/216 inch (" +
                   typesSpeaking(CommandLanguage::EscColumns) + "), ESC % 9 n/144 inch with 0 for 1/6 (" +
                   typesSpeaking(CommandLanguage::PercentColumns) + "), ESC [ n SP L (" +
                   typesSpeaking(CommandLanguage::ControlSequences) + ").") +
           "\n"
           "What is not understood, or cut off by the end of the stream, is skipped with\n"
           "a warning on standard error that names its byte offset; the rest is shown.\n"
           "A sheet keeps at most 1 MB of characters and dots, all sheets 256 MB.\n"
           "\n"
           "Printing a run of VAPRIX straight into a PDF:\n"
           "  VAPRIX_PRINTER='|vaprprn --printer 4 - run.pdf' \\\n"
           "      vaprix WALL1 WALL1 WALL1 0 1023\n"
           "\n"
           "Exit status: 0 pages written, 1 the input or the output failed, 2 bad options.\n";
}

} // namespace vaprix::vaprprn
