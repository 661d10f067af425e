#pragma once
// What every report writes with: the one channel, the message table (some
// reports shorten messages in it for the rest of the program run) and the
// settings (FF and the report selection).
#include "reports/channel.h"
#include "ui/messages.h"
#include "ui/settings.h"

#include <string>
#include <string_view>

namespace vaprix {

struct ReportContext {
    ReportChannel& channel;
    MessageTable& messages;
    const Settings& settings;
};

// In-place changes of a message that last until the program ends.
const std::string& cutMessage(MessageTable& messages, int n, std::size_t length);
const std::string& trimMessage(MessageTable& messages, int n);        // both ends
const std::string& rightTrimMessage(MessageTable& messages, int n);

// Right-aligned in `width` columns; a longer text is written in full.
std::string rightAligned(std::string_view text, int width);
std::string rightAligned(long value, int width);
std::string blanks(int count);

} // namespace vaprix
