#pragma once
// The 200 numbered texts of the message file, at most 35 characters each.
// Some Parts of the program shorten particular messages in place before their
// first use; the change stays for the rest of the program run.
#include <array>
#include <string>
#include <vector>

namespace vaprix {

inline constexpr int kMessageCount = 200;
inline constexpr std::size_t kMessageLength = 35;

class MessageTable {
public:
    // message n, 1..200 (an out-of-range n gives an empty text)
    const std::string& operator[](int n) const;
    std::string& at(int n);               // for the in-place cuts
    // Line n of the text is message n, cut to 35 characters; lines after the
    // 200th are not read. Returns how many messages were filled.
    int loadLines(const std::vector<std::string>& lines);

private:
    std::array<std::string, kMessageCount + 1> texts_{};   // [0] unused
    std::string outside_;   // what at() gives for a number outside 1..200
};

// Fills the table from the message file (line n = message n, cut to 35
// characters). A file that cannot be read leaves the table as it was and
// returns false, so the caller can tell the user; the program goes on.
bool loadMessages(MessageTable& table, const std::string& fileName);

} // namespace vaprix
