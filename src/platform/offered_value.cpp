#include "platform/offered_value.h"
#include <cctype>
#include <cstdlib>
#include <string_view>

namespace vaprix {

// Read at each question, so a test can set the variable for one editor.
bool typingReplacesOfferedValue() {
    const char* value = std::getenv("VAPRIX_EDIT");
    if (!value) return false;
    constexpr std::string_view kReplace = "replace";
    const std::string_view given(value);
    if (given.size() != kReplace.size()) return false;
    for (std::size_t i = 0; i < given.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(given[i])) != kReplace[i]) return false;
    return true;
}

} // namespace vaprix
