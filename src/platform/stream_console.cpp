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
// Collected output beyond this goes out at once, so memory stays small.
constexpr std::size_t kOutBufferBytes = 256 * 1024;
// A line of the screen as UTF-8 with its line end: room kept beyond the
// pieces, so that the collected bytes never move while a signal may read them.
constexpr std::size_t kLineBytes = 3 * kScreenColumns + 1;

int outputFd(std::FILE* out) { return out ? ::fileno(out) : -1; }
} // namespace

StreamConsole::StreamConsole(std::FILE* out, int inputFd)
    : StreamConsole(out, inputFd, answerableFromTerminal(inputFd, outputFd(out))) {}

StreamConsole::StreamConsole(std::FILE* out, int inputFd, bool answerable)
    : out_(out), inputFd_(inputFd), answerable_(answerable && inputFd >= 0) {
    // The console collects its lines itself; each piece then goes out in one write.
    if (out_) std::setvbuf(out_, nullptr, _IONBF, 0);
    outBuffer_.reserve(kOutBufferBytes + kLineBytes);
    if (!answerable_) {
        inputEnded_ = true;   // nobody sees a question, so none waits for an answer
        if (outputFd(out_) >= 0) onSignal_ = std::make_unique<OutputOnSignal>(outputFd(out_));
        return;
    }
    if (::isatty(inputFd_)) {
        // Single keys without Enter and without echo; Ctrl+C still ends the
        // program. Ctrl+S and Ctrl+Q are keys too, not flow control that
        // would stop the next report until Ctrl+Q.
        restorer_ = std::make_unique<TerminalRestorer>(inputFd_);
        termios mode{};
        if (::tcgetattr(inputFd_, &mode) == 0) {
            mode.c_lflag &= static_cast<tcflag_t>(~(ICANON | ECHO));
            mode.c_iflag &= static_cast<tcflag_t>(~(IXON | IXOFF));
            mode.c_cc[VMIN] = 1;
            mode.c_cc[VTIME] = 0;
            ::tcsetattr(inputFd_, TCSANOW, &mode);
        }
    }
}

StreamConsole::~StreamConsole() {
    try {
        sendPending();
        writeOut();
    } catch (const IoError&) {
        // nothing more can be reported on a failed output at the very end
    }
}

void StreamConsole::writeOut() {
    if (outBuffer_.empty()) return;
    if (onSignal_) onSignal_->writing(true);
    const bool written = std::fwrite(outBuffer_.data(), 1, outBuffer_.size(), out_) == outBuffer_.size() &&
                         std::fflush(out_) == 0;
    outBuffer_.clear();   // a failed write is not tried again at the end
    if (onSignal_) {
        onSignal_->collected(outBuffer_.data(), 0);
        onSignal_->writing(false);
    }
    if (!written) throw IoError(101, "standard output");
}

void StreamConsole::putLine(const std::string& text) {
    if (outBuffer_.size() + kLineBytes > outBuffer_.capacity()) writeOut();
    const auto last = text.find_last_not_of(' ');
    appendCp437AsUtf8(outBuffer_, std::string_view(text).substr(0, last == std::string::npos ? 0 : last + 1));
    outBuffer_.push_back('\n');
    if (onSignal_) onSignal_->collected(outBuffer_.data(), outBuffer_.size());
    if (outBuffer_.size() >= kOutBufferBytes) writeOut();
}

void StreamConsole::sendPending(int throughLine) {
    int last = throughLine;
    if (last == 0) {
        for (int l = kScreenLines; l > sent_; --l) {
            if (!page_[static_cast<size_t>(l)].empty()) { last = l; break; }
        }
    }
    for (int l = sent_ + 1; l <= last; ++l) putLine(page_[static_cast<size_t>(l)]);
    if (last > sent_) sent_ = last;
}

void StreamConsole::touch(int line) {
    if (line > sent_) return;
    // That line has gone out already: what stands below it comes first, then
    // the page goes on from this line as fresh lines.
    sendPending();
    for (int l = line; l <= kScreenLines; ++l) page_[static_cast<size_t>(l)].clear();
    sent_ = line - 1;
}

void StreamConsole::newLine() {
    col_ = 1;
    if (line_ < winBottom_) {
        ++line_;
        return;
    }
    // The window scrolls: everything down to its last line goes out.
    sendPending(winBottom_);
    page_[static_cast<size_t>(winBottom_)].clear();
    sent_ = winBottom_ - 1;
}

void StreamConsole::clearScreen() {
    sendPending();
    for (int l = winTop_; l <= winBottom_; ++l) page_[static_cast<size_t>(l)].clear();
    sent_ = winTop_ - 1;
    col_ = 1;
    line_ = winTop_;
}

void StreamConsole::clearToEndOfLine() {
    if (line_ <= sent_) return;   // gone out already; nothing to take back
    std::string& text = page_[static_cast<size_t>(line_)];
    if (text.size() > static_cast<size_t>(col_ - 1)) text.resize(static_cast<size_t>(col_ - 1));
}

void StreamConsole::gotoXY(int column, int line) { placeCursor(column, line); }

void StreamConsole::setWindow(int firstLine, int lastLine) { setWindowLines(firstLine, lastLine); }

void StreamConsole::write(std::string_view text) {
    auto printable = [](char c) { return static_cast<unsigned char>(c) >= 0x20; };
    for (size_t i = 0; i < text.size();) {
        const char ch = text[i];
        if (ch == '\n') { newLine(); ++i; continue; }
        if (ch == '\r') { col_ = 1; ++i; continue; }
        if (!printable(ch)) { ++i; continue; }   // no control bytes in a plain text file
        if (col_ > kScreenColumns) newLine();
        // the printable bytes from here that stay on this line, in one piece
        const size_t room = static_cast<size_t>(kScreenColumns - col_ + 1);
        const size_t n = 1 + plainRun(text, i + 1, room - 1, false);
        touch(line_);
        std::string& line = page_[static_cast<size_t>(line_)];
        const size_t at = static_cast<size_t>(col_ - 1);
        if (line.size() < at) line.resize(at, ' ');
        line.replace(at, std::min(n, line.size() - at), text.data() + i, n);
        col_ += static_cast<int>(n);
        i += n;
        idleKeys_ = 0;
        // as on the screen: the last column moves on at once, except on the
        // window's last line, where the next character scrolls
        if (col_ > kScreenColumns && line_ < winBottom_) newLine();
    }
}

void StreamConsole::flush() {
    sendPending();
    writeOut();
}

bool StreamConsole::readTerminalKey() {
    pollfd in{inputFd_, POLLIN, 0};
    int timeout = pending_.empty() ? -1 : kEscapeDelayMs;
    int ready = ::poll(&in, 1, timeout);
    if (ready < 0) return errno == EINTR;
    if (ready == 0) {
        DecodedKey k = decodeKey(pending_, true, nameInput_);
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
        DecodedKey k = decodeKey(pending_, false, nameInput_);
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
    // A key wait ends the screen's page; only a wait that someone answers
    // needs it written out first.
    sendPending();
    if (answerable_) writeOut();
    while (keys_.empty() && !inputEnded_) {
        if (!readTerminalKey()) break;
    }
    if (keys_.empty()) return keyAfterEnd();
    int k = keys_.front();
    keys_.pop_front();
    return k;
}

void StreamConsole::delay(int milliseconds) {
    sendPending();
    if (answerable_) writeOut();
    if (milliseconds <= 0) return;
    timespec ts{milliseconds / 1000, static_cast<long>(milliseconds % 1000) * 1000000L};
    while (::nanosleep(&ts, &ts) != 0 && errno == EINTR) {}
}

} // namespace vaprix
