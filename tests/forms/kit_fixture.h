#pragma once
// A kit on an in-memory console, with a message table of the texts the
// tests need, a key-script helper and screen snapshots taken each time a key
// is read (so a test can look at the screen as the user saw it).
#include "forms/input_kit.h"
#include "platform/virtual_console.h"
#include "ui/messages.h"
#include <gtest/gtest.h>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace vaprix::test {

class RecordingConsole : public VirtualConsole {
public:
    int readKey() override {
        seen.push_back(screen());
        if (beforeKey) beforeKey(seen.back());
        return VirtualConsole::readKey();
    }
    // the screen as it was when key number n (0-based, counting every
    // readKey, the scan code of an extended key included) was read
    std::vector<ScreenBuffer> seen;
    // what the world does while the user looks at a screen (another program
    // saving a file), called before each key is read
    std::function<void(const ScreenBuffer&)> beforeKey;
};

// Plain characters are typed as they are; {Name} stands for one key.
inline void script(VirtualConsole& c, std::string_view keys) {
    static const std::map<std::string, int, std::less<>> extended = {
        {"Left", scan::Left}, {"Right", scan::Right}, {"Up", scan::Up}, {"Down", scan::Down},
        {"Home", scan::Home}, {"End", scan::End}, {"PgUp", scan::PgUp}, {"PgDn", scan::PgDn},
        {"Ins", scan::Ins}, {"Del", scan::Del}, {"F1", scan::F1}, {"F2", scan::F1 + 1},
        {"F3", scan::F1 + 2}, {"F4", scan::F1 + 3}, {"F5", scan::F1 + 4}, {"F6", scan::F1 + 5},
        {"F7", scan::F1 + 6}, {"F8", scan::F1 + 7}, {"F9", scan::F1 + 8}, {"F10", scan::F10}};
    static const std::map<std::string, int, std::less<>> plain = {
        {"Enter", kKeyEnter}, {"BS", kKeyBackspace}, {"Esc", kKeyEsc}, {"Tab", 9}};
    for (std::size_t i = 0; i < keys.size(); ++i) {
        if (keys[i] != '{') { c.key(static_cast<unsigned char>(keys[i])); continue; }
        std::size_t close = keys.find('}', i);
        std::string_view name = keys.substr(i + 1, close - i - 1);
        if (auto e = extended.find(name); e != extended.end()) c.extended(e->second);
        else if (auto p = plain.find(name); p != plain.end()) c.key(p->second);
        else if (name == "Null") c.key(0);
        else ADD_FAILURE() << "unknown key {" << name << "}";
        i = close;
    }
}

inline std::string repeat(char c, int n) { return std::string(static_cast<std::size_t>(n), c); }

// line text of a snapshot, from column col, n characters
inline std::string cells(const ScreenBuffer& s, int col, int line, int n) {
    return s.lineText(line).substr(static_cast<std::size_t>(col - 1), static_cast<std::size_t>(n));
}

// the errors the user saw at column 40 of line 19 while keys were read,
// each time it changed
inline std::vector<std::string> errorsSeenOn(const RecordingConsole& console) {
    std::vector<std::string> out;
    std::string last;
    for (const auto& s : console.seen) {
        std::string now = s.lineText(19).substr(39);
        now.erase(now.find_last_not_of(' ') + 1);
        if (now != last && !now.empty()) out.push_back(now);
        last = now;
    }
    return out;
}

inline std::string blankLine() { return std::string(80, ' '); }

struct KitTest : ::testing::Test {
    RecordingConsole console;
    MessageTable messages;
    InputKit kit{console, messages};

    KitTest() {
        std::map<int, std::string> texts = {
            {1, "Not a valid number"}, {2, "Too few numbers"}, {3, "Too many numbers"},
            {4, "Save construction as:"}, {24, "Below the lowest value"}, {25, "Above the highest"},
            {29, "Cannot create file"}, {34, "Save boundary conditions as:"},
            {82, "Save report heading as:"}, {85, "Construction files"},
            {86, "Boundary-condition files"}, {87, "Report-heading files"},
            {90, "Choose a material"}, {113, "yes"}, {168, "*new file"}};
        std::vector<std::string> lines(200);
        for (const auto& [n, t] : texts) lines[static_cast<std::size_t>(n - 1)] = t;
        messages.loadLines(lines);
    }

    // the line of the prompt and error as the user saw it when key n was read
    std::string promptLineAt(std::size_t n) const { return console.seen.at(n).lineText(19); }

    std::vector<std::string> errorsSeen() const { return errorsSeenOn(console); }
};

} // namespace vaprix::test
