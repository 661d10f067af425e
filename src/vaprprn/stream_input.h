#pragma once
// The printer bytes to show: a file, or standard input ("-"), for example
// when VAPRIX pipes its printer output into the viewer.
#include <string>

namespace vaprix::vaprprn {

// Far more than any run prints (a page of dots is 32000 bytes).
inline constexpr std::size_t kLongestStream = std::size_t{512} << 20;

// The whole stream. Throws IoError: 2 no such file, 5 not readable, 100 read
// error or a stream longer than kLongestStream.
std::string readPrinterStream(const std::string& path);

} // namespace vaprix::vaprprn
