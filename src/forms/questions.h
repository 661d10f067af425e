#pragma once
// The question forms: every value a user types enters the program through
// one of them. Each writes its prompt (a message) at column 1 of line 19,
// edits in the kit's buffer on lines 20-21, returns only with a valid answer
// and clears lines 19-21 at the end. There is no cancel key (the questions
// for a file name to create or save under, in file_choice, have Esc).
#include "forms/input_kit.h"
#include <cstdint>
#include <string>
#include <string_view>

namespace vaprix {

inline constexpr int kMsgYesWord = 113;

// The edited text, cut to maxLength; the buffer starts as the old text when
// prefill is set, else empty.
void askText(InputKit& kit, std::string& text, int message, int maxLength, bool prefill);

// A directory or file name, kept as the file system's bytes (UTF-8) as
// typed, cut to maxLength letters.
void askName(InputKit& kit, std::string& name, int message, int maxLength, bool prefill);

// One number within the bounds, rounded to the nearest whole number (halves
// away from zero).
void askInteger(InputKit& kit, std::int16_t& value, int message, bool prefill,
                bool checkLower, bool checkUpper, double lower, double upper);

// One number within the bounds. With keepOnEmpty on a question that is not
// prefilled, a line without any number keeps the old value.
void askReal(InputKit& kit, double& value, int message, bool prefill, bool checkLower,
             bool checkUpper, bool keepOnEmpty, double lower, double upper);

// The same two questions with a prompt of the program's own instead of a
// message; the checks and their messages are the same.
void askInteger(InputKit& kit, std::int16_t& value, std::string_view prompt, bool prefill,
                bool checkLower, bool checkUpper, double lower, double upper);
void askReal(InputKit& kit, double& value, std::string_view prompt, bool prefill, bool checkLower,
             bool checkUpper, bool keepOnEmpty, double lower, double upper);

// The buffer starts as the yes-word (message 113); true when the answer,
// trimmed, starts with its first character. The caller writes the question.
bool askYesNo(InputKit& kit);

struct KeyPair {
    std::uint8_t character = 0;   // 0 for an extended key
    std::uint8_t extended = 0;    // its scan code; 0 when absent
};

// One key: a character, or 0 with the scan code that follows it. A 0 with
// nothing waiting after it is the null key (both 0).
KeyPair readKeyPair(Console& console);

} // namespace vaprix
