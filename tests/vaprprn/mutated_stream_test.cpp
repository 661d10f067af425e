// Printer streams with faults: bytes changed, lost, doubled, inserted, cut
// off, or read for the wrong printer type. Whatever the bytes, reading them
// ends with sheets that hold only what was printed, and every warning points
// into the stream. Run under the sanitizers, this is the check that no input
// can make the reader go astray.
#include "graphics/printer_page.h"
#include "graphics/printer_send.h"
#include "graphics/graphics_fixture.h"
#include "printout_fixture.h"
#include "vaprprn/paper.h"

#include <random>

namespace vaprix::vaprprn::test {
namespace {

constexpr unsigned kSeed = 15;
constexpr int kMutantsPerPrinter = 400;

// A report, a strip line and its end, in the bytes of printer type pr.
std::string reportAndStrip(int pr) {
    std::string s = "\r\n" + std::string(79, '_') + "\r\n" + "CL  1        October   31.00     9.0\r\n\f\r\n";
    if (pr == 8) s = ESC + "('$2" + ESC + ")' 1" + ESC + "[;64 G" + ESC + "[10u" + ESC + "[7`" + ESC + "[0t" + s;
    const std::string label = "  1  1  1   30" + std::string(10, ' ') + "\r";
    switch (pr) {
    case 1: s += label + ESC + "A\x08" + ESC + "K" + bytes({0x80, 0x02}) + std::string(640, '\x3C') + "\n\r" + ESC + "2"; break;
    case 2: s += label + ESC + "3\x18" + ESC + "*" + bytes({5, 0xE0, 1}) + std::string(480, '\xFF') + "\n\r" + ESC + "2"; break;
    case 3: case 4: s += label + ESC + "3\x1D" + ESC + "K" + bytes({0xE0, 1}) + std::string(480, '\x3C') + "\n\r" + ESC + "2"; break;
    case 5: s += label + "\x1E" + ESC + "%9\x13" + ESC + "%2" + bytes({5, 0}) + std::string(640, '\x3C') + "\n\r" + ESC + "8" + ESC + "6"; break;
    case 6: case 7:
        s += label + ESC + "*t100R" + ESC + "*r640S" + ESC + "*r0A" + repeat(ESC + "*b80W" + std::string(80, '\x55'), 8) + ESC + "*rB";
        break;
    case 8: s += label + ESC + "[4 L" + ESC + "[960;80;100;.r" + std::string(960, '\x55') + "\r\n" + ESC + "[0 L"; break;
    }
    return s + std::string(79, '_') + "\r\n\f";
}

// A diagram page as the printer device sends it.
std::string page(int pr) {
    PrinterPage p(pr);
    for (int x = 0; x <= p.surface().maxX; x += 3) p.setDot(x, x % (p.surface().maxY + 1));
    vaprix::test::FakePrinterPort port;
    sendPrinterPage(p, port);
    return port.bytes;
}

class Mutator {
public:
    explicit Mutator(unsigned seed) : rng_(seed) {}

    std::size_t below(std::size_t n) { return n == 0 ? 0 : std::uniform_int_distribution<std::size_t>(0, n - 1)(rng_); }
    char anyByte() { return static_cast<char>(below(256)); }
    // bytes that steer the readers: command starts, counts, parameters
    char steeringByte() {
        static const std::string s = "\x1B\x1B[*%9K2AbtrW.;0123456789 L\xFF\x80\x0C\x0D\x0A\x1E";
        return s[below(s.size())];
    }

    std::string mutate(std::string s, const std::string& other) {
        const std::size_t operations = 1 + below(4);
        for (std::size_t k = 0; k < operations; ++k) {
            const std::size_t at = below(s.size() + 1);
            switch (below(7)) {
            case 0: for (std::size_t i = 0, n = 1 + below(4); i < n && !s.empty(); ++i) s[below(s.size())] = anyByte(); break;
            case 1: if (!s.empty()) s[below(s.size())] = steeringByte(); break;
            case 2: for (std::size_t i = 0, n = 1 + below(16); i < n; ++i) s.insert(s.begin() + static_cast<std::ptrdiff_t>(at), steeringByte()); break;
            case 3: s.erase(at, 1 + below(64)); break;
            case 4: s.resize(at); break;
            case 5: s.insert(at, s.substr(below(s.size() + 1), 1 + below(256))); break;
            case 6: s.insert(at, other.substr(below(other.size() + 1), 1 + below(512))); break;
            }
        }
        return s;
    }

private:
    std::mt19937 rng_;
};

::testing::AssertionResult wellFormed(const Rendering& r, std::size_t streamSize) {
    if (r.pages.empty() || r.pages.size() > kMaxSheets) return ::testing::AssertionFailure() << r.pages.size() << " sheets";
    if (r.warnings.size() > kKeptWarnings || r.warnings.size() > r.warningCount)
        return ::testing::AssertionFailure() << "warnings kept " << r.warnings.size() << " of " << r.warningCount;
    for (const StreamWarning& w : r.warnings)
        if (w.offset > streamSize || w.what.empty())
            return ::testing::AssertionFailure() << "warning at " << w.offset << " of " << streamSize << ": " << w.what;
    std::size_t characters = 0;
    for (const PrintedPage& p : r.pages) {
        characters += p.text.size();
        for (const DotBlock& b : p.dots)
            if (b.width <= 0 || b.height <= 0 || b.pitchX <= 0 || b.pitchY <= 0 ||
                b.bits.size() != b.stride() * static_cast<std::size_t>(b.height))
                return ::testing::AssertionFailure() << "a block of " << b.width << " x " << b.height << " dots with "
                                                     << b.bits.size() << " bytes";
    }
    if (characters > streamSize) return ::testing::AssertionFailure() << characters << " characters from " << streamSize << " bytes";
    return ::testing::AssertionSuccess();
}

TEST(MutatedStreams, AnyBytesForAnyPrinterTypeGiveWellFormedSheets) {
    Mutator m(kSeed);
    std::vector<std::string> reports, pages;
    for (int pr = 1; pr <= printerTypeCount(); ++pr) {
        reports.push_back(reportAndStrip(pr));
        pages.push_back(page(pr));
    }
    std::size_t warned = 0;
    for (int pr = 1; pr <= printerTypeCount(); ++pr) {
        for (int k = 0; k < kMutantsPerPrinter; ++k) {
            // one mutant in eight starts from a whole diagram page
            const std::string& base = k % 8 == 0 ? pages[pr - 1] : reports[pr - 1];
            const std::string mutant = m.mutate(base, reports[m.below(8)]);
            // and one in four is read for another printer type
            const int readAs = k % 4 == 1 ? 1 + static_cast<int>(m.below(8)) : pr;
            const Rendering r = renderPrinterStream(mutant, readAs);
            ASSERT_TRUE(wellFormed(r, mutant.size())) << "PR " << pr << " read as " << readAs << ", mutant " << k;
            if (r.warningCount > 0) ++warned;
        }
    }
    // the faults were seen: most mutants make the readers warn
    EXPECT_GT(warned, static_cast<std::size_t>(8 * kMutantsPerPrinter / 2));
}

} // namespace
} // namespace vaprix::vaprprn::test
