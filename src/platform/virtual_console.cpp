#include "platform/virtual_console.h"

namespace vaprix {

int VirtualConsole::readKey() {
    if (keys_.empty()) throw OutOfKeys();
    int k = keys_.front();
    keys_.pop_front();
    return k;
}

void VirtualConsole::type(std::string_view text) {
    for (char c : text) keys_.push_back(static_cast<unsigned char>(c));
}

} // namespace vaprix
