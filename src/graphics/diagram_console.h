#pragma once
// The console the program uses once graphics devices exist. Output goes to
// the text console unchanged. While a screen diagram is shown, a key wait
// first presents the diagram; a diagram in a window takes keys pressed in
// the window as well as those typed on the text console.
#include "graphics/screen_presenter.h"
#include "platform/console.h"

namespace vaprix {

// The screen device's side of it.
class DiagramView {
public:
    virtual ~DiagramView() = default;
    virtual bool diagramShown() const = 0;
    // the program is about to wait for a key
    virtual void beforeKeyWait() = 0;
    // the program looks whether a key is waiting (between stages of a run)
    virtual void beforeKeyPoll() = 0;
    virtual KeySource* diagramKeys() = 0;
};

class DiagramKeyConsole : public Console {
public:
    explicit DiagramKeyConsole(Console& text) : text_(text) {}
    void attach(DiagramView* view) { view_ = view; }
    Console& text() { return text_; }

    void clearScreen() override { text_.clearScreen(); }
    void clearToEndOfLine() override { text_.clearToEndOfLine(); }
    void gotoXY(int column, int line) override { text_.gotoXY(column, line); }
    int whereX() const override { return text_.whereX(); }
    int whereY() const override { return text_.whereY(); }
    void write(std::string_view s) override { text_.write(s); }
    void setTextColour(Colour c) override { text_.setTextColour(c); }
    void setBackground(Colour c) override { text_.setBackground(c); }
    void setWindow(int firstLine, int lastLine) override { text_.setWindow(firstLine, lastLine); }
    void delay(int milliseconds) override { text_.delay(milliseconds); }
    void flush() override { text_.flush(); }
    bool answerable() const override { return text_.answerable(); }

    bool keyPressed() override;
    int readKey() override;
    bool keysCanCome() const override { return text_.keysCanCome(); }

private:
    // Between two window polls during a key wait.
    static constexpr int kPollMilliseconds = 20;
    KeySource* windowKeys();

    Console& text_;
    DiagramView* view_ = nullptr;
    // After the 0 of an extended key its scan code comes from the same
    // place, even if the diagram is closed in between.
    enum class Pending { None, Window, Text } pending_ = Pending::None;
    KeySource* pendingWindow_ = nullptr;
};

} // namespace vaprix
