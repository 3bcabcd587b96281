// The Hankel functions of order 0, which give the current that a wave induces on a thin
// wire of finite thickness.
#pragma once

#include "complex_value.h"

namespace lanvik {

// J0(|x|) - j Y0(|x|), from the polynomial approximations of Abramowitz and Stegun
// (9.4.1-9.4.3): the small-argument forms up to |x| = 3, modulus and phase above.
// At x = 0 the imaginary part is +infinity.
Complex hankel2_0(double x);

// J0(|x|) + j Y0(|x|), the outgoing cylindrical wave of fields that travel as exp(+jkR).
Complex hankel1_0(double x);

} // namespace lanvik
