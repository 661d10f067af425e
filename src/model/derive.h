#pragma once
// Derived values of the project: defaults of a new construction and of new
// boundary conditions, and the recomputations after loading and after a
// change (resistances, air-layer thicknesses, totals, relative humidities).
#include "model/types.h"

namespace vaprix {

class MessageTable;

// a / b, where a zero divisor (a zero lambda, R or alpha typed by the user
// or read from a file) gives an infinite value, or an undefined one for
// 0 / 0, never a trap; the checks before a run refuse what is not finite.
double quotient(double a, double b);

// An empty construction: one unnamed layer with every value not given,
// the two default surfaces (names from messages 114 and 115). The file name
// stays as it is.
void newConstruction(Construction& c, const MessageTable& messages);

// One unnamed period, 1 year, 1 step, every period value not given. The
// file name stays as it is.
void newBoundaryConditions(BoundaryConditions& b);

// After a construction file is read: trims the texts, derives Rs and Z of
// both surfaces and RE, MD, Z of every layer, clears the initial interface
// condensate, then recomputeTotals. RE needs DI and LA, MD needs DI and MU;
// a layer lacking them keeps RE or MD not given.
void recomputeAfterLoad(Construction& c);

// Sum R, Z and d over the layers with RE > 0 (refreshing their Z), then
// R_T and Z_T with both surfaces.
void recomputeTotals(Construction& c);

// After a boundary-conditions file is read: trims the texts, derives the
// relative humidities of periods 1..P (not given where p or theta is).
void recomputeHumidityAfterLoad(BoundaryConditions& b);

// 100 p / ps(theta) [%]; not given when p or theta is not.
double relativeHumidity(double p, double theta);

// x as a fixed field of that many decimals writes it and the reader reads
// it back (halves away from zero); not given and non-finite values stay.
double asStored(double x, int decimals);
// A temperature [C] as the boundary-conditions file keeps it (0.1 C).
double temperatureAsStored(double theta);

// The temperature of a side to 0.1 C and its vapour pressure to whole
// pascals, as the boundary-conditions file keeps them; the humidity then
// follows from the pressure kept, as after reading the file. The editor
// takes a side so when a value of it is entered, and the climate generator
// its months, so that saving them changes no result. side: 1 or 2.
void keepSideAsStored(Period& period, int side);
void keepAsStored(Period& period);

} // namespace vaprix
