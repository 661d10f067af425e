#pragma once
// How typing treats a value a question offers. By default a character typed
// over it replaces only the character under the cursor, so the rest of the
// old value stays (0.2 typed over 0.16 gives 0.26) until Del removes it.
// VAPRIX_EDIT=replace (in any letter case) makes the first character typed
// at the start of the offered value, in overwrite mode, replace it whole.
namespace vaprix {

bool typingReplacesOfferedValue();

} // namespace vaprix
