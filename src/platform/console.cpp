/*
 * Default name output: converts to code page 437, then calls write.
 */
#include "platform/console.h"
#include "platform/cp437.h"

namespace vaprix {

void Console::writeName(std::string_view name) { write(nameToCp437(name)); }

} // namespace vaprix
