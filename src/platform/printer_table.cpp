#include "platform/printer_table.h"

namespace vaprix {

namespace {

using namespace std::string_view_literals;

// Every sequence the printers are sent, once each.

// 8-dot column printers
constexpr auto kReset = "\x1B@"sv;                           // printer reset
constexpr auto kSpacing8of72 = "\x1B" "A\x08"sv;             // line spacing 8/72 inch
constexpr auto kSpacing24of216 = "\x1B" "3\x18"sv;
constexpr auto kSpacing29of216 = "\x1B" "3\x1D"sv;
constexpr auto kSpacingSixth = "\x1B" "2"sv;                 // back to 1/6 inch
constexpr auto kColumns640 = "\x1B" "K\x80\x02"sv;           // 640 columns follow
constexpr auto kColumns480 = "\x1B" "K\xE0\x01"sv;
constexpr auto kDensity5Columns480 = "\x1B*\x05\xE0\x01"sv;  // 480 columns in density mode 5
constexpr auto kTenPerInch = "\x1E"sv;
constexpr auto kSpacing19of144 = "\x1B%9\x13"sv;
constexpr auto kSpacingPercentSixth = "\x1B%9\x00"sv;        // 0: back to 1/6 inch
constexpr auto kPercentColumns640 = "\x1B%2\x05\x00"sv;
constexpr auto kEightLinesPerInch = "\x1B" "8"sv;
constexpr auto kSixLinesPerInch = "\x1B" "6"sv;

// raster rows
constexpr auto kResolution100 = "\x1B*t100R"sv;              // 100 dots per inch
constexpr auto kRasterStartLeft = "\x1B*r0A"sv;              // at the left margin
constexpr auto kRasterWidth640 = "\x1B*r640S"sv;
constexpr auto kRasterStart = "\x1B*rA"sv;
constexpr auto kRasterRow80 = "\x1B*b80W"sv;                 // 80 bytes follow
constexpr auto kRasterEnd = "\x1B*rB"sv;

// control sequences
constexpr auto kVerticalSpacing8 = "\x1B[4 L"sv;             // 8 lines per inch
constexpr auto kVerticalSpacing6 = "\x1B[0 L"sv;             // 6 lines per inch
constexpr CountedHeader kRasterHeader100{"\x1B["sv, ";80;100;.r"sv};   // rows of 80 bytes, 100 dots per inch
constexpr auto kReportLineEnd = "\r\n"sv;
constexpr Sequences kLbpInitialisation{{"\x1B('$2"sv, "\x1B)' 1"sv, "\x1B[;64 G"sv, "\x1B[10u"sv, "\x1B[7`"sv,
                                        "\x1B[0t"sv}};

// PR 3 and 5 set their bands 29/216 and 19/144 inch apart: the nearest steps
// to eight rows of 1/60 inch, the pin pitch of their column graphics.
//
// Adding a type: its row at the end, numbered on from the last, with any new
// sequence among those above; the three programs need nothing else unless
// the type speaks a new command language (then vaprprn reads it: a
// PrinterLanguage in src/vaprprn/ and its case in render_stream.cpp). Then
// its tests: the bytes of its empty page (tests/graphics/printer_page_test.cpp),
// where its page and strip lines land on the paper (page_round_trip_test.cpp
// and strip_chart_test.cpp in tests/vaprprn/), VAPRINST's printer screen
// (tests/installer/value_dialogue_test.cpp), vaprprn's help, which names the
// type in its table and among those of its language's line spacing
// (tests/vaprprn/command_line_test.cpp), and its demo printout, recorded
// with tests/e2e/demo_printouts.sh. The README's table of what vaprprn reads
// has a line for each type.
constexpr auto kTypes = std::to_array<PrinterType>({
    {.PR = 1, .name = "HP ThinkJet (Alternate mode / switch 5 is up)",
     .dotsWide = 640, .dotsHigh = 400, .layout = PageLayout::ColumnBytes,
     .reset = {{kReset}}, .setUp = {{kSpacing8of72}}, .graphicsCommand = kColumns640,
     .finish = {{kSpacingSixth, kReset}},
     .stripStart = {{kSpacing8of72}}, .stripEnd = {{kSpacingSixth}}, .stripLastStep = {{kSpacingSixth}},
     .language = CommandLanguage::EscColumns, .columnsPerInch = 80, .pinsPerInch = 72},
    {.PR = 2, .name = "Epson Rx-100+, Olivetti DM5060, Citizen LSP-10",
     .dotsWide = 480, .dotsHigh = 304, .layout = PageLayout::ColumnBytes,
     .reset = {{kReset}}, .setUp = {{kSpacing24of216}}, .graphicsCommand = kDensity5Columns480,
     .finish = {{kSpacingSixth, kReset}},
     .stripStart = {{kSpacing24of216}}, .stripEnd = {{kSpacingSixth}}, .stripLastStep = {{kSpacingSixth}},
     .language = CommandLanguage::EscColumns, .columnsPerInch = 60, .pinsPerInch = 72},
    {.PR = 3, .name = "Brother 2024L, Nec Pinwriter P2",
     .dotsWide = 480, .dotsHigh = 304, .layout = PageLayout::ColumnBytes,
     .reset = {{kReset}}, .setUp = {{kSpacing29of216}}, .graphicsCommand = kColumns480,
     .finish = {{kSpacingSixth, kReset}},
     .stripStart = {{kSpacing29of216}}, .stripEnd = {{kSpacingSixth}}, .stripLastStep = {{kSpacingSixth}},
     .language = CommandLanguage::EscColumns, .columnsPerInch = 60, .pinsPerInch = 60},
    {.PR = 4, .name = "IBM Proprinter, Epson Fx-80",
     .dotsWide = 480, .dotsHigh = 304, .layout = PageLayout::ColumnBytes,
     .setUp = {{kSpacing24of216}}, .graphicsCommand = kColumns480,
     .finish = {{kSpacingSixth}},
     .stripStart = {{kSpacing24of216}}, .stripEnd = {{kSpacingSixth}}, .stripLastStep = {{kSpacingSixth}},
     .language = CommandLanguage::EscColumns, .columnsPerInch = 60, .pinsPerInch = 72},
    {.PR = 5, .name = "Microline 84",
     .dotsWide = 640, .dotsHigh = 400, .layout = PageLayout::ColumnBytes,
     .reset = {{kTenPerInch}}, .setUp = {{kSpacing19of144}}, .graphicsCommand = kPercentColumns640,
     .finish = {{kSpacingPercentSixth}},
     .stripStart = {{kTenPerInch, kSpacing19of144}}, .stripEnd = {{kEightLinesPerInch}},
     .stripLastStep = {{kSixLinesPerInch}},
     .language = CommandLanguage::PercentColumns, .columnsPerInch = 80, .pinsPerInch = 60},
    {.PR = 6, .name = "HP LaserJet",
     .dotsWide = 640, .dotsHigh = 400, .layout = PageLayout::RowBytes,
     .setUp = {{kResolution100, kRasterStartLeft}}, .graphicsCommand = kRasterRow80,
     .finish = {{kRasterEnd}},
     .stripStart = {{kResolution100, kRasterStartLeft}}, .stripRepeats = 8, .stripEnd = {{kRasterEnd}},
     .language = CommandLanguage::RasterRows, .rowsPerInch = 75, .textBaselinePoints = 9},
    {.PR = 7, .name = "HP ThinkJet (HP mode / switch 5 is down)",
     .dotsWide = 640, .dotsHigh = 400, .layout = PageLayout::RowBytes,
     .setUp = {{kRasterWidth640, kRasterStart}}, .graphicsCommand = kRasterRow80,
     .finish = {{kRasterEnd}},
     .stripStart = {{kRasterWidth640, kRasterStart}}, .stripRepeats = 8, .stripEnd = {{kRasterEnd}},
     .language = CommandLanguage::RasterRows, .rowsPerInch = 80, .textBaselinePoints = 9},
    {.PR = 8, .name = "Canon LBP-**",
     .dotsWide = 640, .dotsHigh = 400, .layout = PageLayout::RowBytes,
     .reset = {{kLineFeedReturn}}, .countedHeader = kRasterHeader100, .finishLineEnds = 30,
     .stripStart = {{kVerticalSpacing8}}, .stripRepeats = 12, .stripEnd = {{kReportLineEnd}},
     .stripLastStep = {{kVerticalSpacing6}},
     .initialisation = kLbpInitialisation,
     .language = CommandLanguage::ControlSequences},
});

} // namespace

void Sequences::appendTo(std::string& out) const {
    for (std::string_view part : parts) out += part;
}

std::string Sequences::bytes() const {
    std::string out;
    appendTo(out);
    return out;
}

std::string CountedHeader::bytes(std::size_t count) const {
    return std::string(before) + std::to_string(count) + std::string(after);
}

std::span<const PrinterType> printerTypes() { return kTypes; }

int printerTypeCount() { return static_cast<int>(kTypes.size()); }

const PrinterType* printerType(int PR) {
    if (PR < 1 || PR > printerTypeCount()) return nullptr;
    return &kTypes[static_cast<std::size_t>(PR - 1)];
}

} // namespace vaprix
