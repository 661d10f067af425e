#include "platform/terminal_console.h"
#include "platform/broken_lines.h"
#include "platform/cp437.h"
#include "platform/io_error.h"
#include "platform/key_decoder.h"

#ifndef NCURSES_WIDECHAR
#define NCURSES_WIDECHAR 1
#endif
#include <ncurses.h>

#include <cerrno>
#include <clocale>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <langinfo.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <time.h>
#include <unistd.h>

namespace vaprix {

namespace {

constexpr int kEscapeDelayMs = 50;
constexpr int kSizePollMs = 200;
constexpr const char* kStartText = "Enlarge the window to start, or press Esc to quit.";
constexpr const char* kGoOnText = "Enlarge the window to go on; until then keys are not taken.";
constexpr const char* kShortStartText = "Enlarge, or Esc quits.";
constexpr const char* kShortGoOnText = "Enlarge to go on.";

// Numbered from 1 because ncurses keeps pair 0 for the default colours.
enum Pair : short { GreyOnBlack = 1, BlackOnGrey = 2, BlackOnBlack = 3, GreyOnGrey = 4 };

// On false both arguments are left untouched, so callers keep the size they had. A reported size
// of zero counts as unknown.
bool terminalSize(int& rows, int& columns) {
    winsize ws{};
    if (::ioctl(STDOUT_FILENO, TIOCGWINSZ, &ws) != 0 || ws.ws_row == 0 || ws.ws_col == 0) return false;
    rows = ws.ws_row;
    columns = ws.ws_col;
    return true;
}

bool largeEnough(int rows, int columns) { return rows >= kScreenLines && columns >= kScreenColumns; }

// nanosleep() puts the time left back into ts, so a signal neither shortens the sleep nor starts
// it over. 1500 ms becomes 1 s and 500,000,000 ns.
void sleepMs(int ms) {
    timespec ts{ms / 1000, static_cast<long>(ms % 1000) * 1000000L};
    while (::nanosleep(&ts, &ts) != 0 && errno == EINTR) {}
}

// Wide output needs a UTF-8 character type; numbers keep the "C" locale.
void chooseCharacterLocale() {
    // Has to run before newterm(), since ncurses takes the character encoding from the locale.
    std::setlocale(LC_CTYPE, "");
    const char* codeset = nl_langinfo(CODESET);
    if (!codeset || std::strcmp(codeset, "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

// Ctrl+S would stop the terminal's output, and the program with it at its
// next write, until Ctrl+Q: here both are keys like the other control keys.
// The terminal library keeps this as the program's mode from now on.
void withoutFlowControl() {
    termios mode{};
    if (::tcgetattr(STDIN_FILENO, &mode) != 0) return;
    mode.c_iflag &= static_cast<tcflag_t>(~(IXON | IXOFF));
    if (::tcsetattr(STDIN_FILENO, TCSANOW, &mode) == 0) def_prog_mode();
}

// Needs a terminal set up by newterm(). tigetstr() answers null for an absent capability and -1
// for a name that is no string capability; both become an empty string.
std::string capability(const char* name) {
    char* s = tigetstr(const_cast<char*>(name));
    if (!s || s == reinterpret_cast<char*>(-1)) return {};
    return s;
}

} // namespace

// When the terminal description cannot be loaded (TERM unset or unknown), the
// terminal library keeps the screen record it made for the attempt and drops
// the only pointer to it: one block per failed start that nothing here can
// free. The program goes on with plain output, so that block is no fault of
// ours; the leak checker of a sanitizer build is told so for exactly that
// frame and no other.
extern "C" const char* __lsan_default_suppressions() { return "leak:new_prescr\n"; }

// Takes columns first, the reverse of terminalSize() and largeEnough().
std::string terminalSizeMessage(int columns, int lines) {
    char text[160];
    std::snprintf(text, sizeof text, "This program needs a terminal of %d x %d; this one has %d x %d.",
                  kScreenColumns, kScreenLines, columns, lines);
    return text;
}

namespace {

// text broken to the width, "80 x 25" never split
void appendBroken(std::vector<std::string>& out, std::string text, int columns) {
    constexpr char kKeep = '\x01';   // a blank that does not break
    for (std::size_t at; (at = text.find(" x ")) != std::string::npos;) {
        text[at] = kKeep;
        text[at + 2] = kKeep;
    }
    for (std::string_view piece : brokenLines(text, static_cast<std::size_t>(columns))) {
        std::string line(piece);
        for (char& c : line)
            if (c == kKeep) c = ' ';
        out.push_back(std::move(line));
    }
}

} // namespace

std::vector<std::string> terminalSizeLines(int columns, int lines, bool started) {
    if (columns < 1) columns = 1;
    if (lines < 1) lines = 1;
    char shortNeeds[80];
    std::snprintf(shortNeeds, sizeof shortNeeds, "Needs %d x %d, has %d x %d.", kScreenColumns, kScreenLines,
                  columns, lines);
    const std::string needs = terminalSizeMessage(columns, lines);
    const std::string action = started ? kGoOnText : kStartText;
    const std::string shortAction = started ? kShortGoOnText : kShortStartText;
    // the wordings from the fullest to the shortest; "" is an empty line
    const std::vector<std::vector<std::string>> wordings = {
        {needs, "", action}, {needs, action}, {shortNeeds, "", shortAction}, {shortNeeds, shortAction}};
    std::vector<std::string> shown;
    for (const std::vector<std::string>& wording : wordings) {
        shown.clear();
        for (const std::string& text : wording) appendBroken(shown, text, columns);
        if (static_cast<int>(shown.size()) <= lines) return shown;
    }
    shown.resize(static_cast<std::size_t>(lines));   // what room there is
    return shown;
}

TerminalConsole::TerminalConsole() : restorer_(STDIN_FILENO) {
    chooseCharacterLocale();
    term_ = newterm(nullptr, stdout, stdin);
    if (!term_) throw std::runtime_error("the terminal cannot be used (check TERM)");
    set_term(term_);
    if (capability("cup").empty()) {
        endwin();
        delscreen(term_);
        term_ = nullptr;
        throw std::runtime_error("the terminal cannot place the cursor (check TERM)");
    }
    cbreak();          // Ctrl+C still ends the program
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    withoutFlowControl();
    keypad(stdscr, FALSE);   // key sequences are decoded here, into PC codes
    curs_set(1);
    if (has_colors()) {
        start_color();
        init_pair(GreyOnBlack, COLOR_WHITE, COLOR_BLACK);
        init_pair(BlackOnGrey, COLOR_BLACK, COLOR_WHITE);
        init_pair(BlackOnBlack, COLOR_BLACK, COLOR_BLACK);
        init_pair(GreyOnGrey, COLOR_WHITE, COLOR_WHITE);
        colours_ = true;
    }
    restorer_.setResetSequence(capability("rmcup") + capability("sgr0") + capability("cnorm"));
    if (!terminalSize(rows_, columns_)) { rows_ = LINES; columns_ = COLS; }
    if (!largeEnough(rows_, columns_)) {
        // The xterm window-size request; most terminal emulators honour it.
        char request[32];
        std::snprintf(request, sizeof request, "\x1b[8;%d;%dt",
                      rows_ > kScreenLines ? rows_ : kScreenLines,
                      columns_ > kScreenColumns ? columns_ : kScreenColumns);
        std::fflush(stdout);
        ssize_t written = ::write(STDOUT_FILENO, request, std::strlen(request));
        (void)written;
        for (int waited = 0; waited < 600 && !largeEnough(rows_, columns_); waited += 50) {
            sleepMs(50);
            terminalSize(rows_, columns_);
        }
        if (largeEnough(rows_, columns_)) resizeterm(rows_, columns_);
        else {
            try {
                waitUntilLargeEnough();
            } catch (...) {
                endwin();
                delscreen(term_);
                term_ = nullptr;
                throw;
            }
        }
    }
    erase();
    render();
    started_ = true;
}

// restorer_ is destroyed after this body, so the saved mode is put back last, once endwin() is
// done.
TerminalConsole::~TerminalConsole() {
    if (!term_) return;
    endwin();
    delscreen(term_);
    std::fflush(stdout);
}

namespace {

// A lone Esc, not the start of a key sequence.
bool escapeKey(std::string_view bytes) {
    for (size_t i = 0; i < bytes.size(); ++i)
        if (bytes[i] == 0x1b && (i + 1 == bytes.size() || bytes[i + 1] == 0x1b)) return true;
    return false;
}

} // namespace

// At start the user may quit instead (Esc). In the middle of a session
// nothing is given up for a small window: an editor's unsaved changes stay,
// and what is typed meanwhile, unseen, is not taken.
void TerminalConsole::waitUntilLargeEnough() {
    pending_.clear();
    for (;;) {
        resizeterm(rows_, columns_);
        erase();
        attrset(A_NORMAL);
        const std::string needs = terminalSizeMessage(columns_, rows_);
        const std::vector<std::string> shown = terminalSizeLines(columns_, rows_, started_);
        for (std::size_t i = 0; i < shown.size(); ++i)
            mvaddnstr(static_cast<int>(i), 0, shown[i].c_str(), columns_);
        refresh();
        pollfd in{STDIN_FILENO, POLLIN, 0};
        if (::poll(&in, 1, kSizePollMs) > 0) {
            char buf[64];
            const ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
            const bool closed = n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN);
            if (closed && started_) throw IoError(100, "keyboard", "the terminal has closed");
            if (!started_ && (closed || (n > 0 && escapeKey(std::string_view(buf, static_cast<size_t>(n))))))
                throw TerminalTooSmall(needs);
        }
        int r = rows_, c = columns_;
        if (terminalSize(r, c)) { rows_ = r; columns_ = c; }
        if (largeEnough(rows_, columns_)) {
            resizeterm(rows_, columns_);
            erase();
            dirty_ = true;
            return;
        }
    }
}

void TerminalConsole::checkSize() {
    int r = rows_, c = columns_;
    if (!terminalSize(r, c) || (r == rows_ && c == columns_)) return;
    rows_ = r;
    columns_ = c;
    if (!largeEnough(rows_, columns_)) waitUntilLargeEnough();
    resizeterm(rows_, columns_);
    erase();
    // After a resize the terminal's contents are unknown, so the next refresh repaints everything
    // instead of only the differences.
    clearok(curscr, TRUE);
    dirty_ = true;
    render();
}

// Sets every cell anew; refresh() sends only what differs from the last drawing.
void TerminalConsole::render() {
    for (int line = 1; line <= kScreenLines; ++line) {
        for (int col = 1; col <= kScreenColumns; ++col) {
            const Cell& cell = screen_.cell(col, line);
            if (cell.glyph == kWideTail) continue;   // drawn with the letter before it
            // A cell with a glyph of its own shows that; glyph 0 means its code page 437 byte is
            // translated.
            wchar_t glyph[2] = {static_cast<wchar_t>(cell.glyph != 0 ? cell.glyph : cp437ToUnicode(cell.ch)), 0};
            short pair = GreyOnBlack;
            attr_t attr = A_NORMAL;
            bool darkText = cell.fg == Colour::Black, lightBack = cell.bg == Colour::LightGrey;
            if (colours_) {
                // Any text colour but Black counts as grey, and any background but LightGrey as
                // black, so four pairs cover all cases.
                pair = darkText ? (lightBack ? BlackOnGrey : BlackOnBlack) : (lightBack ? GreyOnGrey : GreyOnBlack);
            } else if (lightBack) {
                attr = A_REVERSE;
            }
            cchar_t cc;
            setcchar(&cc, glyph, attr, colours_ ? pair : 0, nullptr);
            mvwadd_wch(stdscr, line - 1, col - 1, &cc);
        }
    }
    int col = screen_.cursorColumn();
    // The buffer's cursor may stand past the last column; column 81 is drawn at 80, which is 79 in
    // ncurses' count from 0.
    move(screen_.cursorLine() - 1, (col > kScreenColumns ? kScreenColumns : col) - 1);
    refresh();
    dirty_ = false;
}

void TerminalConsole::flush() {
    if (dirty_) render();
}

// Stops when the decoder consumes nothing, leaving an incomplete sequence in pending_ for later
// bytes to finish. With paused set, the decoder is told that no more are coming. One sequence may
// give several codes, queued in order.
void TerminalConsole::decodePending(bool paused) {
    while (!pending_.empty()) {
        DecodedKey k = decodeKey(pending_, paused, nameInput_);
        if (k.consumed == 0) return;
        pending_.erase(0, k.consumed);
        keys_.insert(keys_.end(), k.codes.begin(), k.codes.end());
    }
}

// Reads what the terminal has sent, waiting up to timeoutMs (-1: until
// something arrives). False when nothing came.
bool TerminalConsole::readInput(int timeoutMs) {
    pollfd in{STDIN_FILENO, POLLIN, 0};
    int ready = ::poll(&in, 1, timeoutMs);
    if (ready < 0 && errno == EINTR) return false;
    if (ready <= 0) return false;
    char buf[256];
    ssize_t n = ::read(STDIN_FILENO, buf, sizeof buf);
    if (n < 0 && (errno == EINTR || errno == EAGAIN)) return false;
    // Zero bytes after a successful poll means the input has ended; without the throw readKey()
    // would loop forever.
    if (n <= 0) throw IoError(100, "keyboard", "the terminal has closed");
    pending_.append(buf, static_cast<size_t>(n));
    return true;
}

bool TerminalConsole::keyPressed() {
    // Between the stages of a run and at the printer message, too, a terminal
    // too small to show the screen is waited for (the second half of a key
    // already read is not).
    if (keys_.empty()) checkSize();
    flush();
    if (!keys_.empty()) return true;
    while (readInput(0)) {}
    decodePending(false);
    return !keys_.empty() || !pending_.empty();
}

int TerminalConsole::readKey() {
    flush();
    while (keys_.empty()) {
        if (pending_.empty()) {
            readInput(kSizePollMs);
            // before what came is taken: a key typed at a screen too small
            // to show it is not
            checkSize();
            decodePending(false);
        } else if (!readInput(kEscapeDelayMs)) {
            decodePending(true);    // the sequence has ended: a lone Esc is the Esc key
        } else {
            decodePending(false);
        }
    }
    int k = keys_.front();
    keys_.pop_front();
    return k;
}

// The screen is brought up to date even when the delay is zero or negative.
void TerminalConsole::delay(int milliseconds) {
    flush();
    if (milliseconds > 0) sleepMs(milliseconds);
}

} // namespace vaprix
