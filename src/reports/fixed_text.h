#pragma once
// The summary table's number forms: the plain fixed form (not the rules of
// writeNumber) and a whole number, right-aligned, appended to a row.
#include <string>

namespace vaprix {

// x rounded to d decimals, halves away from zero, right-aligned in w columns;
// a wider text is written whole. The digits are those printf("%*.*f") gives
// for the rounded value.
void appendFixed(std::string& out, double x, int w, int d);
std::string plainFixed(double x, int w, int d);

// A whole number right-aligned in w columns.
void appendWhole(std::string& out, long value, int w);

} // namespace vaprix
