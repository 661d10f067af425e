/*
 * Holds the texts that answer the command line. main prints the usage on standard output for
 * --help, and on standard error after the reason when the options are refused. The usage is one
 * fixed string, not derived from the settings or the parser, so a changed default, range or exit
 * status has to be changed in this text as well.
 */
#include "shell/usage.h"

namespace vaprix {

// The mask ranges follow from bit i-1 = report i: nine screen reports give 2^9 - 1 = 511, and
// report 10, printer only, adds bit 9 for 1023. With N = 12 the periodic tables come at steps 1,
// 13, 25 and so on. The nested brackets mean that an argument can be given only together with all
// those before it: SI needs WALL, BOC and PRT.
std::string usageText() {
    return "Usage: vaprix [--csv DIR] [WALL [BOC [PRT [SI [PI [N [KIND]]]]]]]\n"
           "       vaprix --help | --version\n"
           "\n"
           "Without arguments VAPRIX shows its menus on the project in the current\n"
           "directory. Given any argument it performs one run without dialogue and ends:\n"
           "the reports on the screen come as plain text on standard output, the printed\n"
           "ones go to the printer.\n"
           "\n"
           "Arguments, each of which may be left off from the end:\n"
           "  WALL  construction file, base name (.WAL is appended)    default VAPRWORK\n"
           "  BOC   boundary-conditions file, base name (.BOC)         default VAPRWORK\n"
           "  PRT   report-heading file, base name (.PRT)              default VAPRWORK\n"
           "  SI    screen reports, 0 to 511: bit i-1 = report i       from VAPRWORK.PRM\n"
           "  PI    printer reports, 0 to 1023: the same bits          from VAPRWORK.PRM\n"
           "  N     profile and moisture tables at steps 1, N+1, ...   default 12\n"
           "  KIND  1 = plain diffusion (as F7), 0 = as entered (F8)   default 0\n"
           "\n"
           "Reports: 1 construction, 2 boundary conditions, 3 summary with the verdict,\n"
           "4 profile table, 5 profile diagram, 6 profile sheet, 7 moisture table,\n"
           "8 moisture map, 9 moisture history bars, 10 strip chart (printer only).\n"
           "\n"
           "Options, before the arguments:\n"
           "  --csv DIR  also write DIR/summary.csv (every step of the run) and\n"
           "             DIR/profiles.csv (every interface at steps 1, N+1, ...);\n"
           "             DIR is made when it does not exist\n"
           "  --help     show this text\n"
           "  --version  show the version\n"
           "\n"
           "Environment:\n"
           "  VAPRIX_PRINTER   the printer: a file the bytes are appended to, or |command;\n"
           "                   unset, LPT1.PRN in the current directory\n"
           "  VAPRIX_DATA_DIR  a folder searched for the program's own files after the\n"
           "                   current directory\n"
           "\n"
           "Exit status:\n"
           "  0    a complete run, or the menus ended with F10\n"
           "  1    the run was refused or stopped half-way, or another error named on\n"
           "       standard error\n"
           "  2    a command line that cannot be taken; also run-time error 2\n"
           "  N    run-time error N: 2 file not found, 3 path not found, 5 access denied,\n"
           "       100 read error, 101 write error, 106 invalid numeric format\n";
}

// The number comes from kVersion, which the title screen shows too.
std::string versionText() { return std::string("VAPRIX ") + kVersion + "\n"; }

} // namespace vaprix
