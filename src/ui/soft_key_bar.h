#pragma once
// The function-key bar on screen lines 22 to 25: ten labels of up to 28
// characters, each drawn as four rows of seven at column 8*i - 7. A label of
// exactly 28 blanks disables its key; any other label, even an empty one,
// enables it.
#include "platform/console.h"
#include <array>
#include <string>
#include <string_view>

namespace vaprix {

class MessageTable;

inline constexpr int kSoftKeyCount = 10;
inline constexpr std::size_t kLabelLength = 28;
inline constexpr int kBarFirstLine = 22, kBarLastLine = 25;

class SoftKeyBar {
public:
    explicit SoftKeyBar(Console& console) : console_(console) {}

    // Label of key 1..10, cut to 28 characters.
    void setLabel(int key, std::string_view text);
    const std::string& label(int key) const;
    // Labels of keys 1..10 from messages first .. first + 9.
    void setLabels(const MessageTable& messages, int firstMessage);

    // Computed from the label each time: only 28 blanks disable a key.
    bool enabled(int key) const;
    static bool isDisabledLabel(std::string_view label);

    // Draws the bar; leaves normal colours, the full screen and the cursor at (1, 1).
    void showSoftKeys();
    // Waits for F1..F10 (other keys are ignored) and stores it as the last key.
    void waitSoftKey();
    // Draws the bar, waits for an enabled key, clears lines 22 to 25; returns the key.
    int chooseSoftKey();
    int lastKey() const { return lastKey_; }

private:
    Console& console_;
    std::array<std::string, kSoftKeyCount + 1> labels_{};   // [0] unused
    int lastKey_ = 0;
};

} // namespace vaprix
