#pragma once
// The version of VAPRIX, shown by vaprix --version and its title screen and
// named on the client's report.
namespace vaprix {
inline constexpr const char* kVersion = "3.0";
}
