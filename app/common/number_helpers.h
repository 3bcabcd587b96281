// Rounding and bounding of numbers for axes and tables, and the locale's decimal
// separator as the program asks for it.
#pragma once

#include <cstdint>
#include <string>

namespace tessaly {

// `value` rounded to `decimals` places, a tie going to the even digit (2.5e-5 at four
// places gives 2e-5 only when the binary value is exactly the tie).
double RoundHalfEven(double value, int decimals);
// The ceiling as a 32-bit integer (-2.5 gives -2); overflow error beyond 32 bits.
int32_t CeilInt(double x);
// x when whole; the floor minus 1 for a positive fraction (2.5 gives 1); the floor for a
// negative one (-2.5 gives -3). Lower axis limits use it. Overflow error beyond 16 bits.
int16_t LowerBoundInt(double x);
// log10 with -99 for 0; a negative argument raises the invalid-argument error.
double Log10Safe(double x);
double DbToRatio(double db);
// Rounds down to `decimals` places and writes the result in point writing, trimmed:
// (2.345, 2) gives "2.34", (-2.345, 2) "-2.35", (0.999, 2) ".99".
std::string FloorToText(float value, int decimals);

// The user locale's decimal separator, one character.
std::string DecimalSymbol();
// True when the user locale's decimal separator is exactly "."; when the system cannot
// say it shows "Could Not Determine Decimal Separator!" and answers false.
bool DecimalIsPoint();
// Replaces, in place, the first separator of the other convention by the locale's
// (",5" becomes "0.5" and "5," becomes "5.0" under a point locale); "" becomes "0".
std::string NormalizeDecimal(std::string& text);
// Field delimiter of the iteration and critical-area files: "," under a point locale,
// "/\" under any other.
std::string LocaleListDelimiter();

} // namespace tessaly
