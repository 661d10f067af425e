#include "platform/console.h"
#include "platform/cp437.h"
#include "platform/name_text.h"

#include <string>

namespace vaprix {

void Console::writeName(std::string_view name) {
    std::string shown;
    for (const NameChar& c : nameChars(name)) {
        if (!c.utf8) {
            shown.push_back(name[c.offset]);
            continue;
        }
        const int near = unicodeToCp437(c.code);
        shown.append(static_cast<std::size_t>(c.width), near > 0 ? static_cast<char>(near) : '?');
    }
    write(shown);
}

} // namespace vaprix
