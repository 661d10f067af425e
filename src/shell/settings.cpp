/*
 * Converts the report selection between bit masks and flags. Bit i-1 belongs to report i: mask 5
 * selects reports 1 and 3.
 */
#include "shell/settings.h"

namespace vaprix {

void flagsFromMasks(Settings& s) {
    for (int i = 1; i <= kReportCount; ++i) {
        s.reports.screen[i] = (s.SI >> (i - 1)) & 1;
        s.reports.printer[i] = (s.PI >> (i - 1)) & 1;
    }
}

// Rebuilt from zero, so bits beyond report 10 are dropped.
void masksFromFlags(Settings& s) {
    s.SI = 0;
    s.PI = 0;
    for (int i = 1; i <= kReportCount; ++i) {
        if (s.reports.screen[i]) s.SI |= 1 << (i - 1);
        if (s.reports.printer[i]) s.PI |= 1 << (i - 1);
    }
}

} // namespace vaprix
