#include "platform/stream_console.h"
#include "platform/cp437.h"
#include "platform/io_error.h"
#include "platform/key_decoder.h"

#include <algorithm>
#include <cerrno>
#include <poll.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

namespace vaprix {

namespace {
constexpr int kEscapeDelayMs = 50;
// Once input has ended, a wait that no key can satisfy would wait for ever;
// after this many keys without any output in between the program stops.
constexpr int kIdleKeyLimit = 1000;
} // namespace

StreamConsole::StreamConsole(std::FILE* out, int inputFd) : out_(out), inputFd_(inputFd) {
    if (inputFd_ < 0) {
        inputEnded_ = true;
        return;
    }
    if (::isatty(inputFd_)) {
        // Single keys without Enter and without echo; Ctrl+C still ends the program.
        restorer_ = std::make_unique<TerminalRestorer>(inputFd_);
        termios mode{};
        if (::tcgetattr(inputFd_, &mode) == 0) {
            mode.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
            mode.c_cc[VMIN] = 1;
            mode.c_cc[VTIME] = 0;
            ::tcsetattr(inputFd_, TCSANOW, &mode);
        }
    } else {
        inputEnded_ = true;   // keys are read from a terminal only
    }
}

StreamConsole::~StreamConsole() {
    if (!text_.empty()) {
        std::string rest = text_;
        text_.clear();
        auto last = rest.find_last_not_of(' ');
        rest.erase(last == std::string::npos ? 0 : last + 1);
        std::string line = cp437ToUtf8(rest) + "\n";
        std::fputs(line.c_str(), out_);
    }
    std::fflush(out_);
}

void StreamConsole::putLine(const std::string& text) {
    std::string line = text;
    auto last = line.find_last_not_of(' ');
    line.erase(last == std::string::npos ? 0 : last + 1);
    std::string bytes = cp437ToUtf8(line);
    bytes.push_back('\n');
    if (std::fwrite(bytes.data(), 1, bytes.size(), out_) != bytes.size() || std::fflush(out_) != 0)
        throw IoError(101, "standard output");
}

void StreamConsole::emitLine() {
    std::string line;
    line.swap(text_);
    putLine(line);
    idleKeys_ = 0;
}

void StreamConsole::clearScreen() {
    if (!text_.empty()) emitLine();
    col_ = 1;
    line_ = winTop_;
}

void StreamConsole::clearToEndOfLine() {
    if (text_.size() > static_cast<size_t>(col_ - 1)) text_.resize(static_cast<size_t>(col_ - 1));
}

void StreamConsole::gotoXY(int column, int line) {
    int abs = winTop_ + line - 1;
    if (column < 1 || column > kScreenColumns || abs < winTop_ || abs > winBottom_) return;
    if (abs > line_) {
        emitLine();
        for (int l = line_ + 1; l < abs; ++l) putLine({});
    } else if (abs < line_ && !text_.empty()) {
        emitLine();   // a stream cannot go back up: the earlier line starts afresh
    }
    line_ = abs;
    col_ = column;
}

void StreamConsole::setWindow(int firstLine, int lastLine) {
    firstLine = std::clamp(firstLine, 1, kScreenLines);
    lastLine = std::clamp(lastLine, firstLine, kScreenLines);
    if (!text_.empty()) emitLine();
    winTop_ = firstLine;
    winBottom_ = lastLine;
    col_ = 1;
    line_ = winTop_;
}

void StreamConsole::write(std::string_view text) {
    for (char raw : text) {
        unsigned char ch = static_cast<unsigned char>(raw);
        if (ch == '\n') {
            emitLine();
            col_ = 1;
            if (line_ < winBottom_) ++line_;
            continue;
        }
        if (ch == '\r') { col_ = 1; continue; }
        if (ch < 0x20) continue;   // no control bytes in a plain text file
        if (col_ > kScreenColumns) {
            emitLine();
            col_ = 1;
            if (line_ < winBottom_) ++line_;
        }
        size_t at = static_cast<size_t>(col_ - 1);
        if (text_.size() < at) text_.resize(at, ' ');
        if (text_.size() == at) text_.push_back(static_cast<char>(ch));
        else text_[at] = static_cast<char>(ch);
        ++col_;
        idleKeys_ = 0;
        if (col_ > kScreenColumns && line_ < winBottom_) {
            emitLine();
            col_ = 1;
            ++line_;
        }
    }
}

void StreamConsole::flush() {
    if (std::fflush(out_) != 0) throw IoError(101, "standard output");
}

bool StreamConsole::readTerminalKey() {
    pollfd in{inputFd_, POLLIN, 0};
    int timeout = pending_.empty() ? -1 : kEscapeDelayMs;
    int ready = ::poll(&in, 1, timeout);
    if (ready < 0) return errno == EINTR;
    if (ready == 0) {
        DecodedKey k = decodeKey(pending_, true);
        pending_.erase(0, k.consumed);
        keys_.insert(keys_.end(), k.codes.begin(), k.codes.end());
        return true;
    }
    char buf[64];
    ssize_t n = ::read(inputFd_, buf, sizeof buf);
    if (n < 0 && errno == EINTR) return true;
    if (n <= 0) {
        inputEnded_ = true;
        return false;
    }
    pending_.append(buf, static_cast<size_t>(n));
    for (;;) {
        DecodedKey k = decodeKey(pending_, false);
        if (k.consumed == 0) break;
        pending_.erase(0, k.consumed);
        keys_.insert(keys_.end(), k.codes.begin(), k.codes.end());
    }
    return true;
}

// After the end of input every wait still has to end: the keys cycle through
// Esc, F10 and Enter, which leave every screen of the program.
int StreamConsole::keyAfterEnd() {
    if (++idleKeys_ > kIdleKeyLimit) throw IoError(100, "keyboard", "input has ended");
    static constexpr int cycle[] = {kKeyEsc, 0, scan::F10, kKeyEnter};
    int k = cycle[nextEndKey_];
    nextEndKey_ = (nextEndKey_ + 1) % 4;
    return k;
}

bool StreamConsole::keyPressed() {
    if (!keys_.empty()) return true;
    if (inputEnded_) return false;
    pollfd in{inputFd_, POLLIN, 0};
    return ::poll(&in, 1, 0) > 0;
}

int StreamConsole::readKey() {
    flush();
    while (keys_.empty() && !inputEnded_) {
        if (!readTerminalKey()) break;
    }
    if (keys_.empty()) return keyAfterEnd();
    int k = keys_.front();
    keys_.pop_front();
    return k;
}

void StreamConsole::delay(int milliseconds) {
    flush();
    if (milliseconds <= 0) return;
    timespec ts{milliseconds / 1000, static_cast<long>(milliseconds % 1000) * 1000000L};
    while (::nanosleep(&ts, &ts) != 0 && errno == EINTR) {}
}

} // namespace vaprix
