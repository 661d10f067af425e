/*
 * Cuts one line of a data file into fields and helps build such lines. Reading moves a shared
 * position forward, so calls must follow the order of the fields; comment and more leave it where
 * it is. Bad fields all end in fail, which throws with the path, line number and field name.
 */
#include "model/file_fields.h"

#include "model/number_text.h"
#include "model/types.h"
#include "platform/io_error.h"
#include "platform/visible_text.h"
#include "platform/whole_number.h"

#include <algorithm>
#include <optional>

namespace vaprix {
namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }

// a file's bytes quoted in an error text, control characters made visible
std::string shown(const std::string& text) { return visibleText(text.substr(0, 20)); }

} // namespace

LineFields::LineFields(std::string_view line, const std::string& path, int lineNumber)
    : line_(line), path_(path), lineNumber_(lineNumber) {}

std::string LineFields::comment(std::size_t maxLength) const {
    // One blank after the two-character key is a separator, not text: "C1 Wall" and "C1Wall" both
    // give "Wall".
    std::size_t start = line_.size() > 2 && line_[2] == ' ' ? 3 : 2;
    if (line_.size() <= start) return {};
    return std::string(line_.substr(start, maxLength));
}

std::string LineFields::name() {
    // Skips one separator character, then takes a fixed width, since a name may contain blanks
    // that token would split at. The min keeps substr from throwing on a short line.
    pos_ = std::min(line_.size(), pos_ + 1);
    std::string n(line_.substr(pos_, kNameLength));
    pos_ += n.size();
    return n;
}

std::string LineFields::token(const char* field) {
    while (pos_ < line_.size() && isBlank(line_[pos_])) ++pos_;
    std::size_t start = pos_;
    while (pos_ < line_.size() && !isBlank(line_[pos_])) ++pos_;
    std::string t(line_.substr(start, pos_ - start));
    if (t.empty()) fail(field, "missing");
    return t;
}

double LineFields::number(const char* field) {
    std::string t = token(field);
    double v = 0;
    if (!parseDecimal(t, v)) fail(field, "\"" + shown(t) + "\"");
    return v;
}

int LineFields::wholeNumber(const char* field) {
    std::string t = token(field);
    // The qualifier is needed because the member of the same name hides the free function.
    const std::optional<int> v = vaprix::wholeNumber(t);
    if (!v) fail(field, "\"" + shown(t) + "\"");
    return *v;
}

std::string LineFields::word(const char* field) { return token(field); }

bool LineFields::more() const {
    std::size_t p = pos_;
    while (p < line_.size() && isBlank(line_[p])) ++p;
    return p < line_.size();
}

void LineFields::refuse(const char* field, const std::string& text) const {
    fail(field, "\"" + shown(text) + "\"");
}

void LineFields::fail(const char* field, const std::string& text) const {
    throw IoError(kInvalidNumber, path_,
                  "line " + std::to_string(lineNumber_) + ", " + field + " " + text);
}

// Adds a blank only where two fields would touch: "0.0014" and "-1000" would otherwise read back
// as one token.
void appendField(std::string& line, const std::string& text) {
    if (!line.empty() && !text.empty() && !isBlank(line.back()) && !isBlank(text.front()))
        line += ' ';
    line += text;
}

// Text wider than the field is kept whole, never cut.
std::string rightAligned(const std::string& text, std::size_t width) {
    if (text.size() >= width) return text;
    return std::string(width - text.size(), ' ') + text;
}

} // namespace vaprix
