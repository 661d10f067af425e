#pragma once
// "page N of M" on each sheet: the printer stream has no page numbers of its
// own, so they are set once all sheets are laid out and M is known.
#include "vaprprn/printed_page.h"
#include <string>
#include <vector>

namespace vaprix::vaprprn {

// The text of sheet n (1-based) of m.
std::string pageNumberText(std::size_t n, std::size_t m);

// Puts each sheet's number in the top margin, ending under the 80th column
// of text, in the line between a sixth and a third of an inch from the top
// edge, above the half inch where printing starts.
void numberPages(std::vector<PrintedPage>& pages);

} // namespace vaprix::vaprprn
