#include "platform/broken_lines.h"

namespace vaprix {

std::vector<std::string_view> brokenLines(std::string_view text, std::size_t columns) {
    std::vector<std::string_view> lines;
    if (columns == 0) columns = 1;   // no width at all still takes a character a line
    while (text.size() > columns) {
        std::size_t cut = text.rfind(' ', columns);
        if (cut == std::string_view::npos || cut == 0) cut = columns;
        lines.push_back(text.substr(0, cut));
        text.remove_prefix(cut);
        if (text.front() == ' ') text.remove_prefix(1);
    }
    lines.push_back(text);
    return lines;
}

} // namespace vaprix
