/*
 * Prints a byte stream onto the paper of one printer type, one character or command per turn of
 * the loop. Characters, line ends and form feeds go straight to the paper; ESC and the control
 * bytes not handled here go to the language object chosen from the type, which reads its arguments
 * from the same session and so shares its offset. Reading stops at the end of the bytes or as soon
 * as the paper is full.
 */
#include "vaprprn/render_stream.h"
#include "vaprprn/printer_language.h"
#include "vaprprn/stream_session.h"

#include <string>
#include <utility>

namespace vaprix::vaprprn {

namespace {

constexpr int NUL = 0x00;
constexpr int LF = 0x0A;
constexpr int FF = 0x0C;
constexpr int CR = 0x0D;
constexpr int ESC = 0x1B;

std::unique_ptr<PrinterLanguage> languageOf(const PrinterType& type) {
    switch (type.language) {
    case CommandLanguage::EscColumns: return makeEscColumnLanguage(type);
    case CommandLanguage::PercentColumns: return makePercentColumnLanguage(type);
    case CommandLanguage::RasterRows: return makeRasterRowLanguage(type);
    case CommandLanguage::ControlSequences: return makeControlSequenceLanguage(type);
    }
    return makeEscColumnLanguage(type);
}

} // namespace

Rendering renderPrinterStream(std::string_view bytes, int printer, SheetSize sheet) {
    const PrinterType& type = viewedType(printer);
    StreamSession s(bytes, type, sheet);
    const std::unique_ptr<PrinterLanguage> language = languageOf(type);
    Paper& paper = s.paper();
    std::size_t step = 0;
    while (!s.atEnd() && !paper.full()) {
        // a sheet that could take no more is told of at the command that filled it
        if (std::string notice = paper.takeNotice(); !notice.empty()) s.warn(step, std::move(notice));
        // Kept because a notice is fetched one turn later, when the offset has already moved past
        // the command that caused it.
        step = s.offset();
        const int b = s.peek();
        // Every byte from 20h up is a character of code page 437.
        if (b >= 0x20) {
            paper.printCharacter(static_cast<std::uint8_t>(b));
            s.skip(1);
            continue;
        }
        switch (b) {
        case CR: paper.carriageReturn(); s.skip(1); break;
        case LF: paper.lineFeed(); s.skip(1); break;
        case FF: paper.formFeed(); s.skip(1); break;
        case NUL: s.skip(1); break;   // the ready probe of older programs; printers ignore it
        case ESC: language->escape(s); break;
        default:
            // When the language has no use for the byte it is skipped here; otherwise the loop
            // would meet it again.
            if (!language->control(s)) {
                s.warn(s.offset(), "control byte " + describeByte(b) + " is not used by " + typeName(type) +
                                       ", skipped");
                s.skip(1);
            }
        }
    }
    // The last command has no next turn, so its notice is fetched before the session finishes.
    if (std::string notice = paper.takeNotice(); !notice.empty()) s.warn(step, std::move(notice));
    return s.finish();
}

} // namespace vaprix::vaprprn
