#pragma once
// Reading a printer stream for one printer type into the sheets it prints.
#include "vaprprn/printed_page.h"
#include <string_view>

namespace vaprix::vaprprn {

// printer: a PR of the printer-type table (the caller has checked it); the
// sheets are of the paper given, which is also the form length. Never fails:
// what is not understood is skipped with a warning naming its byte offset.
Rendering renderPrinterStream(std::string_view bytes, int printer, SheetSize sheet = kA4Sheet);

} // namespace vaprix::vaprprn
