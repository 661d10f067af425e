#pragma once
// The version of VAPRIX that this report program is built with, named on the title block.
namespace vaprix::vaprrep {
inline constexpr const char* kVersion = "3.0";
}
