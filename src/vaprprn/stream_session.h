#pragma once
// The state of reading one printer stream: the bytes and how far they are
// read, the paper, the printer type, and the warnings about what was skipped.
#include "vaprprn/paper.h"
#include "vaprprn/printed_page.h"
#include "vaprprn/printer_types.h"
#include <cstdint>
#include <string>
#include <string_view>

namespace vaprix::vaprprn {

class StreamSession {
public:
    StreamSession(std::string_view bytes, const PrinterType& type, SheetSize sheet = kA4Sheet)
        : bytes_(bytes), type_(type), paper_(textBaseline(type), sheet) {}

    const PrinterType& type() const { return type_; }
    Paper& paper() { return paper_; }

    std::size_t offset() const { return at_; }
    bool atEnd() const { return at_ >= bytes_.size(); }
    std::size_t left() const { return bytes_.size() - at_; }
    // The byte `ahead` places on (-1 past the end).
    int peek(std::size_t ahead = 0) const {
        return at_ + ahead < bytes_.size() ? static_cast<std::uint8_t>(bytes_[at_ + ahead]) : -1;
    }
    void skip(std::size_t n) { at_ += n < left() ? n : left(); }
    void skipToEnd() { at_ = bytes_.size(); }
    // The next n bytes (the caller has checked that they are there).
    std::string_view take(std::size_t n) {
        std::string_view s = bytes_.substr(at_, n);
        at_ += s.size();
        return s;
    }

    void warn(std::size_t offset, std::string what);
    // A command cut off by the end of the stream: one warning, and the rest is gone.
    void truncated(std::size_t offset, const std::string& command);

    Rendering finish();

private:
    std::string_view bytes_;
    std::size_t at_ = 0;
    const PrinterType& type_;
    Paper paper_;
    Rendering result_;
};

// A byte as the warnings show it: 1Bh, or 'K' (4Bh) for a printable one.
std::string describeByte(int byte);

} // namespace vaprix::vaprprn
