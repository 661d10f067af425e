#include "reports/channel.h"
#include "model/types.h"
#include "platform/io_error.h"
#include "platform/virtual_console.h"
#include "support/temp_dir.h"

#include <gtest/gtest.h>

#include <fstream>
#include <vector>

using namespace vaprix;

namespace {

// A printer port that records what reaches it; ready() answers from a script
// and writes fail once failWrites is set. With stallWrites, a write keeps its
// bytes waiting (a command that has stopped reading) until a probe succeeds.
class FakePrinter : public PrinterPort {
public:
    bool open() override { return true; }
    bool write(std::string_view bytes) override {
        if (failWrites) return false;
        if (stallWrites) {
            waiting_.append(bytes);
            return false;
        }
        bytes_.append(bytes);
        return true;
    }
    bool ready() override {
        ++probes;
        if (notReady > 0) {
            --notReady;
            return false;
        }
        bytes_ += waiting_;
        waiting_.clear();
        stallWrites = false;
        return true;
    }
    PrinterFault fault() const override { return {101, "printer write failed", stallWrites}; }
    const std::string& bytes() const { return bytes_; }

    int notReady = 0;
    int probes = 0;
    bool failWrites = false;
    bool stallWrites = false;

private:
    std::string bytes_, waiting_;
};

// Remembers every single delay.
class TimedConsole : public VirtualConsole {
public:
    void delay(int milliseconds) override {
        delays.push_back(milliseconds);
        VirtualConsole::delay(milliseconds);
    }
    std::vector<int> delays;
};

struct Fixture {
    TimedConsole console;
    FakePrinter printer;
    Settings settings;
    ReportChannel channel{console, printer, settings};
};

} // namespace

TEST(ReportChannel, WritesNumbersInTheirFields) {
    struct Case { double x; int width, decimals; const char* text; };
    const Case cases[] = {
        {1234.5, 9, 1, "   1234.5"},
        {4e-5, 9, 4, " 4.00E-05"},     // too small for its decimals: exponent form
        {2e8, 8, 0, " 2.0E+08"},       // too wide for its field
        {NOT_GIVEN, 8, 3, "       -"},
        {-0.5, 6, 3, "-0.500"},
        {0, 9, 4, "   0.0000"},
        {-4e-5, 9, 4, "  -0.0000"},    // negative values keep the fixed form
        {0.125, 6, 2, "  0.13"},       // halves away from zero
    };
    Fixture f;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        f.channel.writeNumber(c.x, c.width, c.decimals);
        EXPECT_EQ(f.console.takeWritten(), c.text);
    }
    // on the printer the same text goes out unchanged
    f.channel.selectReportOutput(kPrinterDevice);
    for (const Case& c : cases) f.channel.writeNumber(c.x, c.width, c.decimals);
    std::string all;
    for (const Case& c : cases) all += c.text;
    EXPECT_EQ(f.printer.bytes(), all);
    EXPECT_EQ(f.console.takeWritten(), "");
}

TEST(ReportChannel, RuleAndLineEndsOnScreenAndPrinter) {
    Fixture f;
    f.console.gotoXY(1, 3);
    f.channel.writeRule();
    EXPECT_EQ(f.console.line(3), std::string(79, '_') + " ");
    EXPECT_EQ(f.console.whereX(), 1);
    EXPECT_EQ(f.console.whereY(), 4);

    f.channel.selectReportOutput(kPrinterDevice);
    EXPECT_TRUE(f.channel.onPrinter());
    f.channel.writeLine("k = ");
    f.channel.writeRule();
    EXPECT_EQ(f.printer.bytes(), "k = \r\n" + std::string(79, '_') + "\r\n");

    // back on the screen nothing more reaches the printer
    f.channel.selectReportOutput(kScreenDevice);
    f.channel.write("screen");
    EXPECT_EQ(f.printer.bytes().size(), 4 + 2 + 79 + 2u);
    EXPECT_EQ(f.console.text(1, 4, 6), "screen");
}

TEST(ReportChannel, FailedPrinterOutputIsTheFatalError) {
    Fixture f;
    f.channel.openPrinter();
    f.printer.failWrites = true;
    try {
        f.channel.write("x");
        FAIL() << "a failed printer write must end the program";
    } catch (const IoError& e) {
        EXPECT_EQ(e.code(), 101);
    }
    EXPECT_THROW(f.channel.lineEnd(), IoError);
    // the screen never fails
    f.channel.selectReportOutput(kScreenDevice);
    EXPECT_NO_THROW(f.channel.writeLine("ok"));
}

TEST(ReportChannel, OpenPrinterAsksOnceASecondUntilThePrinterIsReady) {
    Fixture f;
    f.printer.notReady = 2;
    f.channel.openPrinter();
    EXPECT_EQ(f.printer.probes, 3);
    EXPECT_EQ(f.console.delays, (std::vector<int>{1000, 1000}));
    EXPECT_EQ(f.console.text(1, 21, 35), "Printer not active! Please Correct ");
    EXPECT_EQ(f.console.line(20), std::string(80, ' '));
    // the message is written with a line end, and only on the screen
    EXPECT_EQ(f.console.whereY(), 22);
    EXPECT_EQ(f.console.whereX(), 1);
    EXPECT_TRUE(f.channel.onPrinter());
    EXPECT_EQ(f.printer.bytes(), "");   // printer types 1..7 get no set-up

    Fixture ready;
    ready.channel.openPrinter();
    EXPECT_TRUE(ready.console.delays.empty());
    EXPECT_EQ(ready.console.line(21), std::string(80, ' '));
}

TEST(ReportChannel, EscAtThePrinterMessageGivesUpThePrintout) {
    Fixture f;
    f.printer.notReady = 1000;
    f.console.type("x");       // swallowed at the first look, as between stages
    f.console.key(kKeyEsc);
    EXPECT_THROW(f.channel.openPrinter(), PrintoutAbandoned);
    EXPECT_EQ(f.printer.probes, 2);
    EXPECT_EQ(f.console.delays, (std::vector<int>{1000, 1000}));
    EXPECT_FALSE(f.channel.onPrinter());
    EXPECT_EQ(f.printer.bytes(), "");
}

TEST(ReportChannel, APrinterNotReadyEndsARunNobodyCanAnswerAtTheFirstProbe) {
    Fixture f;
    f.console.setAnswerable(false);   // as a batch run with its output in a file
    f.printer.notReady = 1000;
    try {
        f.channel.openPrinter();
        FAIL() << "the probe would go on for ever";
    } catch (const IoError& e) {
        EXPECT_EQ(e.code(), 101);
        EXPECT_EQ(e.fileName(), "LPT1");
        EXPECT_STREQ(e.what(), "write error: LPT1 (printer not ready: printer write failed)");
    }
    EXPECT_EQ(f.printer.probes, 1);
    EXPECT_TRUE(f.console.delays.empty());
    EXPECT_EQ(f.console.line(21), std::string(80, ' '));

    // a real sink names itself and the reason
    vaprix::test::TempDir tmp;
    VirtualConsole console;
    console.setAnswerable(false);
    Settings settings;
    auto port = makePrinterPort("nodir/p.prn");
    ReportChannel channel(console, *port, settings);
    try {
        channel.openPrinter();
        FAIL();
    } catch (const IoError& e) {
        EXPECT_EQ(e.code(), 3);
        EXPECT_STREQ(e.what(), "path not found: nodir/p.prn (printer not ready: No such file or directory)");
    }
}

TEST(ReportChannel, AFileNameIsShownAsTypedAndPrintedAsItsBytes) {
    Fixture f;
    const std::string name = "\xC3\xBCN\xC3\xAF.WAL";   // üNï.WAL
    f.console.gotoXY(1, 3);
    f.channel.writeName(name);
    EXPECT_EQ(f.console.lineShown(3).substr(0, name.size()), name);
    f.channel.openPrinter();
    f.channel.writeName(name);
    EXPECT_EQ(f.printer.bytes(), name);
}

TEST(ReportChannel, PrinterType8IsInitialisedByteForByte) {
    Fixture f;
    f.settings.PR = 8;
    f.channel.openPrinter();
    const unsigned char want[] = {
        0x1B, 0x28, 0x27, 0x24, 0x32,
        0x1B, 0x29, 0x27, 0x20, 0x31,
        0x1B, 0x5B, 0x3B, 0x36, 0x34, 0x20, 0x47,
        0x1B, 0x5B, 0x31, 0x30, 0x75,
        0x1B, 0x5B, 0x37, 0x60,
        0x1B, 0x5B, 0x30, 0x74,
    };
    EXPECT_EQ(f.printer.bytes(), std::string(reinterpret_cast<const char*>(want), sizeof want));

    // the set-up is checked like every other printer output
    Fixture broken;
    broken.settings.PR = 8;
    broken.printer.failWrites = true;
    EXPECT_THROW(broken.channel.openPrinter(), IoError);
}

TEST(ReportChannel, EscapePressedConsumesTheKeyItLooksAt) {
    Fixture f;
    EXPECT_FALSE(f.channel.escapePressed());   // no key: at once
    f.console.type("a");
    f.console.key(kKeyEsc);
    EXPECT_FALSE(f.channel.escapePressed());   // 'a' is swallowed
    EXPECT_EQ(f.console.keysLeft(), 1u);
    EXPECT_TRUE(f.channel.escapePressed());
    EXPECT_EQ(f.console.keysLeft(), 0u);
    // an extended key goes whole, so its scan code is no stray character later
    f.console.functionKey(1);
    EXPECT_FALSE(f.channel.escapePressed());
    EXPECT_EQ(f.console.keysLeft(), 0u);
}

TEST(ReportChannel, EverySecondPrintedDiagramEndsThePage) {
    Fixture f;
    f.settings.FF = 1;
    f.settings.reports.printer[6] = true;
    f.channel.ejectDiagramPage(6);
    EXPECT_EQ(f.printer.bytes(), "");          // the first shares its page
    EXPECT_EQ(f.channel.printedDiagramCount(), 1);
    f.channel.ejectDiagramPage(6);
    EXPECT_EQ(f.printer.bytes(), "\x0c");
    f.channel.ejectDiagramPage(6);
    EXPECT_EQ(f.printer.bytes(), "\x0c");
    f.channel.ejectDiagramPage(6);
    EXPECT_EQ(f.printer.bytes(), "\x0c\x0c");
    EXPECT_EQ(f.channel.printedDiagramCount(), 4);

    // a diagram only on the screen, or form feeds switched off, counts nothing
    f.channel.ejectDiagramPage(7);
    f.settings.FF = 0;
    f.channel.ejectDiagramPage(6);
    EXPECT_EQ(f.channel.printedDiagramCount(), 4);
    EXPECT_EQ(f.printer.bytes(), "\x0c\x0c");
    // the form feed goes to the printer even while the channel is on the screen
    EXPECT_FALSE(f.channel.onPrinter());
}

TEST(ReportChannel, APrintedReportReachesThePrinterFileAsWritten) {
    vaprix::test::TempDir tmp;
    VirtualConsole console;
    Settings settings;
    settings.PR = 8;
    settings.FF = 1;
    settings.reports.printer[5] = true;
    auto port = makePrinterPort("LPT1.PRN");
    ReportChannel channel(console, *port, settings);
    channel.openPrinter();
    channel.writeRule();
    channel.writeNumber(1234.5, 9, 1);
    channel.lineEnd();
    channel.selectReportOutput(kScreenDevice);
    channel.ejectDiagramPage(5);
    channel.ejectDiagramPage(5);

    std::ifstream in("LPT1.PRN", std::ios::binary);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // the ready probe leaves nothing in the file
    const std::string init = "\x1b(\x27$2" "\x1b)\x27 1" "\x1b[;64 G" "\x1b[10u" "\x1b[7`" "\x1b[0t";
    EXPECT_EQ(bytes, init + std::string(79, '_') + "\r\n" + "   1234.5\r\n" + "\x0c");
    EXPECT_EQ(console.line(21), std::string(80, ' '));
}

TEST(ReportChannel, APrinterThatStopsTakingThePrintoutIsWaitedForAsBeforeAReport) {
    // the menus: the message until it takes output again, and nothing lost
    Fixture f;
    f.channel.openPrinter();
    f.printer.stallWrites = true;
    f.printer.notReady = 2;
    f.channel.writeLine("half");
    f.channel.writeLine("way");
    EXPECT_EQ(f.printer.bytes(), "half\r\nway\r\n");
    EXPECT_EQ(f.console.delays, (std::vector<int>{1000, 1000}));
    EXPECT_EQ(f.console.text(1, 21, 34), "Printer not active! Please Correct");

    // Esc gives it up, and what follows goes to the screen; so for a diagram
    // page, which goes to the printer itself, the channel on the screen
    for (bool diagramPage : {false, true}) {
        Fixture esc;
        if (!diagramPage) esc.channel.openPrinter();
        esc.printer.stallWrites = true;
        esc.printer.notReady = 1000;
        esc.console.key(kKeyEsc);
        EXPECT_THROW(diagramPage ? (void)esc.channel.printer().write("page") : esc.channel.write("line"),
                     PrintoutAbandoned);
        EXPECT_FALSE(esc.channel.onPrinter());
    }

    // a run nobody can answer gives it some seconds, then the fatal error
    struct Case { int notReady; int probes; bool fails; };
    for (const Case c : {Case{3, 4, false}, Case{1000, 6, true}}) {
        Fixture batch;
        batch.console.setAnswerable(false);
        batch.channel.openPrinter();
        batch.printer.stallWrites = true;
        batch.printer.notReady = c.notReady;
        if (c.fails) {
            EXPECT_THROW(batch.channel.write("line"), IoError);
        } else {
            batch.channel.write("line");
            EXPECT_EQ(batch.printer.bytes(), "line");
        }
        EXPECT_EQ(batch.printer.probes, 1 + c.probes);   // the first by openPrinter
        EXPECT_EQ(batch.console.line(21), std::string(80, ' '));
    }
}

namespace vaprix {
namespace {

// Lines n..n+count-1 ("line 7"), each with its line end.
void writeLines(ReportChannel& channel, int from, int count) {
    for (int n = from; n < from + count; ++n) channel.writeLine("line " + std::to_string(n));
}

TEST(ReportChannel, OnTheScreenNoLineScrollsOffBeforeAKeyWasPressedWithItShown) {
    {   // below what an earlier report left unseen, the wait comes as soon as the screen is full
        Fixture f;
        writeLines(f.channel, 1, 10);
        f.console.type("n");
        writeLines(f.channel, 11, 20);
        EXPECT_EQ(f.console.keysLeft(), 0u);
        // after the key the first lines go, the rest of the page is kept
        EXPECT_EQ(f.console.line(1).substr(0, 7), "line 7 ");
        EXPECT_EQ(f.console.line(24).substr(0, 8), "line 30 ");
    }
    {   // a key at the end of a report, or a cleared screen: the count starts afresh
        Fixture f;
        writeLines(f.channel, 1, 20);
        f.console.type("e");
        f.channel.waitForKey();
        writeLines(f.channel, 21, 20);
        f.console.clearScreen();
        writeLines(f.channel, 41, 24);
        EXPECT_EQ(f.console.keysLeft(), 0u);
        EXPECT_EQ(f.console.line(25), std::string(80, ' '));
        // a report that ends on a full screen waits for its key without the prompt
        f.console.takeWritten();
        f.console.type("k");
        f.channel.waitForKey();
        EXPECT_EQ(f.console.keysLeft(), 0u);
        EXPECT_EQ(f.console.takeWritten(), "");
    }
}

} // namespace
} // namespace vaprix
