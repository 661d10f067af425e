#include "platform/cp437.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace vaprix {
namespace {

// The run as a byte-by-byte reading gives it.
std::size_t runByBytes(std::string_view s, std::size_t from, std::size_t limit, bool ascii) {
    std::size_t n = 0;
    while (from + n < s.size() && n < limit) {
        const auto c = static_cast<unsigned char>(s[from + n]);
        if (c < 0x20 || (ascii && c >= 0x7F)) break;
        ++n;
    }
    return n;
}

TEST(PlainRun, StopsAtTheFirstControlByteWhereverItStandsInAWord) {
    // every stopping byte at every place of three words and of the six bytes
    // after them, and the edges of the classes
    for (unsigned char stop : {0x00, 0x0A, 0x1B, 0x1F, 0x7F, 0x80, 0xB0, 0xF8, 0xFF}) {
        for (std::size_t at = 0; at < 30; ++at) {
            std::string s(30, 'a');
            s[at] = static_cast<char>(stop);
            for (bool ascii : {false, true}) {
                EXPECT_EQ(plainRun(s, 0, s.size(), ascii), runByBytes(s, 0, s.size(), ascii))
                    << "byte " << int(stop) << " at " << at << (ascii ? " ascii" : "");
            }
        }
    }
    // bytes 20h and 7Eh are plain; a start past the end and a limit hold
    EXPECT_EQ(plainRun(std::string(17, ' ') + "~", 0, 100, true), 18u);
    EXPECT_EQ(plainRun("abc", 5, 10, false), 0u);
    EXPECT_EQ(plainRun(std::string(40, 'x'), 3, 20, true), 20u);
}

TEST(PlainRun, AgreesWithTheByteReadingOnRandomLines) {
    std::mt19937 random(437);
    std::uniform_int_distribution<int> kind(0, 19), any(0, 255), plain(0x20, 0x7E);
    for (int n = 0; n < 5000; ++n) {
        std::string s(static_cast<std::size_t>(random() % 90), ' ');
        for (char& c : s) c = static_cast<char>(kind(random) == 0 ? any(random) : plain(random));
        const std::size_t from = s.empty() ? 0 : random() % (s.size() + 1);
        const std::size_t limit = random() % 100;
        for (bool ascii : {false, true})
            ASSERT_EQ(plainRun(s, from, limit, ascii), runByBytes(s, from, limit, ascii)) << s;
    }
}

} // namespace
} // namespace vaprix
