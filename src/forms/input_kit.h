#pragma once
// The field-input kit: the question region at the bottom of the screen and
// the one edit buffer that every question fills afresh. Lines 1-18 belong to
// the editor that asks; line 19 is the prompt line (errors at column 40),
// lines 20 and 21 the input lines; lines 22-25 stay with the soft-key bar.
#include "platform/console.h"
#include "ui/messages.h"
#include <algorithm>
#include <string>
#include <string_view>

namespace vaprix {

inline constexpr int kPromptLine = 19;
inline constexpr int kErrorColumn = 40;
inline constexpr int kInputFirstLine = 20;
inline constexpr int kInputLastLine = 21;
inline constexpr std::size_t kEditLineLength = 160;

// One text of at most 160 characters: two input lines of 80.
class EditBuffer {
public:
    static constexpr std::size_t kCapacity = kEditLineLength;
    void fill(std::string_view text) { text_.assign(text.substr(0, std::min(text.size(), kCapacity))); }
    void clear() { text_.clear(); }
    std::string& text() { return text_; }
    const std::string& text() const { return text_; }
private:
    std::string text_;
};

struct InputKit {
    InputKit(Console& c, const MessageTable& m) : console(c), messages(m) {}
    Console& console;
    const MessageTable& messages;
    EditBuffer buffer;
};

// message n at column 1 of the prompt line (what stands further right stays)
void showPrompt(InputKit& kit, int message);
// a prompt of the program's own (a screen whose texts are not in the
// message file), at the same place; it should end before the error column
void showPrompt(InputKit& kit, std::string_view prompt);
// message n at column 40 of the prompt line, over the previous error
void showError(InputKit& kit, int message);
// an error formed from values, in the same place, cut at the last column
void showError(InputKit& kit, std::string_view text);
// lines 19-21, at the end of every question
void clearQuestion(InputKit& kit);

} // namespace vaprix
