#pragma once
// Sending the page image in the printer's own graphics language.
#include "graphics/printer_page.h"

namespace vaprix {

class PrinterPort;

// The whole page on its own stream to the printer sink: reset and set-up,
// one graphics command per band (types 1 to 5) or per row (6, 7), type 8's
// single header, the data with every 1Ah turned into 19h (in the page image
// too), and the finish sequence. Write errors are ignored.
void sendPrinterPage(PrinterPage& page, PrinterPort& port);

} // namespace vaprix
