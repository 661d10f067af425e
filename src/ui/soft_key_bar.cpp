/*
 * Draws the function-key labels and waits for a key the user may choose. A label is both the text
 * shown and the switch for its key, so loading labels from messages also decides which keys work.
 * chooseSoftKey ties drawing and waiting together, with lastKey_ carrying the key from waitSoftKey
 * to the test.
 */
#include "ui/soft_key_bar.h"
#include "ui/messages.h"
#include "ui/screen_helpers.h"

namespace vaprix {

void SoftKeyBar::setLabel(int key, std::string_view text) {
    if (key < 1 || key > kSoftKeyCount) return;
    labels_[key] = std::string(text.substr(0, kLabelLength));
}

const std::string& SoftKeyBar::label(int key) const {
    static const std::string none;
    if (key < 1 || key > kSoftKeyCount) return none;
    return labels_[key];
}

void SoftKeyBar::setLabels(const MessageTable& messages, int firstMessage) {
    for (int i = 1; i <= kSoftKeyCount; ++i) setLabel(i, messages[firstMessage + i - 1]);
}

bool SoftKeyBar::isDisabledLabel(std::string_view label) {
    return label.size() == kLabelLength && label.find_first_not_of(' ') == std::string_view::npos;
}

bool SoftKeyBar::enabled(int key) const {
    return key >= 1 && key <= kSoftKeyCount && !isDisabledLabel(labels_[key]);
}

void SoftKeyBar::showSoftKeys() {
    console_.normalColours();
    // These are full-screen line numbers, so clearing comes before the window is set; after that,
    // rows count from 1 within the bar.
    clearLines(console_, kBarFirstLine, kBarLastLine);
    console_.setWindow(kBarFirstLine, kBarLastLine);
    console_.highlightColours();
    for (int i = 1; i <= kSoftKeyCount; ++i) {
        const std::string& text = labels_[i];
        for (int row = 1; row <= 4; ++row) {
            // The rows start at characters 0, 7, 14 and 21. A label of 10 characters fills row 1,
            // puts 3 in row 2 and stops at row 3.
            size_t from = static_cast<size_t>(7 * row - 7);
            if (from >= text.size()) break;
            console_.gotoXY(8 * i - 7, row);
            console_.write(std::string_view(text).substr(from, 7));
        }
    }
    console_.normalColours();
    console_.setWindow(1, kScreenLines);
    console_.gotoXY(1, 1);
    console_.flush();
}

void SoftKeyBar::waitSoftKey() {
    for (;;) {
        // A function key arrives as 0 followed by its scan code, hence the second read; F3 gives
        // 3.
        if (console_.readKey() != 0) continue;
        int key = console_.readKey() - (scan::F1 - 1);
        if (key >= 1 && key <= kSoftKeyCount) {
            lastKey_ = key;
            return;
        }
    }
}

int SoftKeyBar::chooseSoftKey() {
    showSoftKeys();
    do {
        waitSoftKey();
    } while (!enabled(lastKey_));
    clearLines(console_, kBarFirstLine, kBarLastLine);
    console_.flush();
    return lastKey_;
}

} // namespace vaprix
