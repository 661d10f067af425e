#pragma once
// In-memory console for tests: the screen grid plus a queue of scripted keys.
// Running out of keys throws OutOfKeys, so a test fails instead of hanging.
#include "platform/console.h"
#include "platform/screen_buffer.h"
#include <deque>
#include <stdexcept>
#include <string>
#include <vector>

namespace vaprix {

struct OutOfKeys : std::runtime_error {
    OutOfKeys() : std::runtime_error("VirtualConsole: the test ran out of scripted keys") {}
};

class VirtualConsole : public Console {
public:
    void clearScreen() override { screen_.clearWindow(); }
    void clearToEndOfLine() override { screen_.clearToEndOfLine(); }
    void gotoXY(int column, int line) override { screen_.gotoXY(column, line); }
    int whereX() const override { return screen_.whereX(); }
    int whereY() const override { return screen_.whereY(); }
    void write(std::string_view text) override { screen_.write(text); written_.append(text); }
    void setTextColour(Colour c) override { screen_.setColours(c, screen_.background()); }
    void setBackground(Colour c) override { screen_.setColours(screen_.textColour(), c); }
    void setWindow(int firstLine, int lastLine) override { screen_.setWindow(firstLine, lastLine); }
    bool keyPressed() override { return !keys_.empty(); }
    int readKey() override;
    void delay(int milliseconds) override { delayed_ += milliseconds; }
    bool answerable() const override { return answerable_; }

    // Scripting: characters as typed; extended keys as 0 + scan code.
    void type(std::string_view text);
    void key(int code) { keys_.push_back(code); }
    void extended(int scanCode) { keys_.push_back(0); keys_.push_back(scanCode); }
    void functionKey(int n) { extended(scan::F1 + n - 1); }
    size_t keysLeft() const { return keys_.size(); }
    // As a batch run with its output in a file: nobody can answer.
    void setAnswerable(bool answerable) { answerable_ = answerable; }

    const ScreenBuffer& screen() const { return screen_; }
    std::string line(int n) const { return screen_.lineText(n); }
    // the text of line n from column `from`, `count` characters
    std::string text(int column, int line, int count) const { return screen_.lineText(line).substr(column - 1, count); }
    bool highlighted(int column, int line) const { return screen_.cell(column, line).bg == Colour::LightGrey; }
    // Everything written since the last call (for stream-like checks).
    std::string takeWritten() { std::string s; s.swap(written_); return s; }
    long delayedMilliseconds() const { return delayed_; }

private:
    ScreenBuffer screen_;
    std::deque<int> keys_;
    std::string written_;
    long delayed_ = 0;
    bool answerable_ = true;
};

} // namespace vaprix
