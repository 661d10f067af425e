#pragma once
// The summary table's number forms: the plain fixed form (not the rules of
// writeNumber) and a whole number, right-aligned, appended to a row.
#include <string>

namespace vaprix {

// x rounded to d decimals, right-aligned in w columns, a wider text written
// whole: the same bytes as the number writer's fixed form (formatFixed), so
// that a value reads the same in the summary as in the other tables.
void appendFixed(std::string& out, double x, int w, int d);
std::string plainFixed(double x, int w, int d);

// A whole number right-aligned in w columns.
void appendWhole(std::string& out, long value, int w);

} // namespace vaprix
