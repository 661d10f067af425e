/*
 * Appends the number to each sheet as ordinary text characters, placed by counting back from a
 * right-hand edge.
 */
#include "vaprprn/page_numbers.h"

namespace vaprix::vaprprn {

namespace {
constexpr Ticks kTextRight = kLeftMargin + 80 * kColumnPitch;
constexpr Ticks kNumberTop = kSixLinesPerInch;
} // namespace

std::string pageNumberText(std::size_t n, std::size_t m) {
    return "page " + std::to_string(n) + " of " + std::to_string(m);
}

void numberPages(std::vector<PrintedPage>& pages) {
    for (std::size_t i = 0; i < pages.size(); ++i) {
        const std::string text = pageNumberText(i + 1, pages.size());
        // "page 1 of 9" has 11 characters, so it starts 11 columns left of the edge and its last
        // one fills the 80th.
        Ticks x = kTextRight - static_cast<Ticks>(text.size()) * kColumnPitch;
        for (char c : text) {
            pages[i].text.push_back({x, kNumberTop, static_cast<std::uint8_t>(c)});
            x += kColumnPitch;
        }
    }
}

} // namespace vaprix::vaprprn
