#pragma once
// A printer's command language: what it makes of an ESC and of the control
// bytes that plain text does not use. Text, CR, LF and form feed are the
// same for every printer type and are read by the stream reader itself.
#include "vaprprn/printer_types.h"
#include <memory>

namespace vaprix::vaprprn {

class StreamSession;

class PrinterLanguage {
public:
    virtual ~PrinterLanguage() = default;
    // At an ESC: reads one whole command, or skips it with a warning.
    virtual void escape(StreamSession& s) = 0;
    // At another control byte: true when the language took it.
    virtual bool control(StreamSession&) { return false; }
};

// One for each CommandLanguage of the printer-type table.
std::unique_ptr<PrinterLanguage> makeEscColumnLanguage(const PrinterType& type);
std::unique_ptr<PrinterLanguage> makePercentColumnLanguage(const PrinterType& type);
std::unique_ptr<PrinterLanguage> makeRasterRowLanguage(const PrinterType& type);
std::unique_ptr<PrinterLanguage> makeControlSequenceLanguage(const PrinterType& type);

} // namespace vaprix::vaprprn
