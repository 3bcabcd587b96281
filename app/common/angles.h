// The main program's angle constants. Its pi has fifteen significant digits on purpose;
// the conversion factors derive from it.
#pragma once

namespace tessaly {

constexpr double kPi = 3.14159265358979;
constexpr double kHalfPi = 1.570796326794895;
constexpr double kTwoPi = 6.28318530717958;
constexpr double kDegToRad = 0.017453292519943278;
constexpr double kRadToDeg = 57.29577951308238;

} // namespace tessaly
