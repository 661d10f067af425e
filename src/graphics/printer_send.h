#pragma once
// Sending the page image in the printer's own graphics language.
#include "graphics/printer_page.h"

namespace vaprix {

class PrinterPort;

// The whole page on its own stream to the printer sink, as the page's
// printer type says: LF CR, reset and set-up, a counted header where the
// type has one, each band or row after its graphics command with every 1Ah
// turned into 19h (in the page image too), and the finish. A page that
// cannot be written is the run-time error.
void sendPrinterPage(PrinterPage& page, PrinterPort& port);

} // namespace vaprix
