// The printer-type table: rows numbered as PR counts them, and every row a
// page that fits the page image, lines that can be sent and read back, and a
// choice that fits VAPRINST's screen. A new row that breaks one of these
// would print a cut or shifted page without a word.
#include "platform/printer_table.h"
#include <gtest/gtest.h>
#include <string>

namespace vaprix {
namespace {

// The page image: 50 bands of 640 bytes.
constexpr int kImageDotsWide = 640;
constexpr int kImageDotsHigh = 400;

TEST(PrinterTable, RowsAreNumberedAsPRCountsThem) {
    ASSERT_GE(printerTypeCount(), 8);
    int n = 0;
    for (const PrinterType& t : printerTypes()) {
        EXPECT_EQ(t.PR, ++n);
        EXPECT_EQ(printerType(n), &t);
    }
    EXPECT_EQ(n, printerTypeCount());
    for (int pr : {0, -1, printerTypeCount() + 1}) EXPECT_EQ(printerType(pr), nullptr) << pr;
}

TEST(PrinterTable, EveryRowCanBePrintedAndReadBack) {
    for (const PrinterType& t : printerTypes()) {
        SCOPED_TRACE("PR " + std::to_string(t.PR));
        EXPECT_GT(t.dotsWide, 0);
        EXPECT_LE(t.dotsWide, kImageDotsWide);
        EXPECT_GT(t.dotsHigh, 0);
        EXPECT_LE(t.dotsHigh, kImageDotsHigh);
        EXPECT_EQ(t.dotsHigh % 8, 0) << "whole bands";
        EXPECT_EQ(t.dotsWide % kTextColumns, 0) << "the strip chart's text columns are whole dots";
        // the dots of a band or row follow a graphics command or a counted header
        EXPECT_TRUE(!t.graphicsCommand.empty() || t.countedHeader.given());
        EXPECT_GE(t.stripRepeats, 1);

        const std::string option = "        " + std::to_string(t.PR) + " for " + t.name;
        EXPECT_GT(std::string(t.name).size(), 0u);
        EXPECT_LE(option.size(), 79u) << option;

        // the language reads the layout the page is sent in, at a known pitch
        switch (t.language) {
        case CommandLanguage::EscColumns:
        case CommandLanguage::PercentColumns:
            EXPECT_TRUE(t.columnBytes());
            EXPECT_GT(t.columnsPerInch, 0);
            EXPECT_GT(t.pinsPerInch, 0);
            break;
        case CommandLanguage::RasterRows:
            EXPECT_FALSE(t.columnBytes());
            EXPECT_GT(t.rowsPerInch, 0);
            break;
        case CommandLanguage::ControlSequences:
            EXPECT_FALSE(t.columnBytes());
            EXPECT_TRUE(t.countedHeader.given()) << "its rows are read through the header";
            break;
        }
    }
}

} // namespace
} // namespace vaprix
