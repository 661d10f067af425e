#pragma once
// Reading a printer stream for one printer type into the sheets it prints.
#include "vaprprn/printed_page.h"
#include <string_view>

namespace vaprix::vaprprn {

// printer: a PR of the printer-type table (the caller has checked it). Never fails: what is not
// understood is skipped with a warning naming its byte offset.
Rendering renderPrinterStream(std::string_view bytes, int printer);

} // namespace vaprix::vaprprn
