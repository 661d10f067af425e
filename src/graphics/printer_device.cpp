/*
 * Sends the finished page on closing and then frees it.
 */
#include "graphics/printer_device.h"
#include "graphics/printer_send.h"

namespace vaprix {

void PrinterDevice::leave() {
    if (!page_) return;
    sendPrinterPage(*page_, port_);
    page_.reset();
}

} // namespace vaprix
