// The receiver-filter weights of a scattered contribution. An airborne receiver averages
// over 1/15 second, so a contribution whose phase against the direct signal turns at the
// scalloping frequency f_s is passed with sinc(pi f_s T); the 60, 90 and 150 Hz responses
// shift that frequency by the navigation tones.
#pragma once

#include "array_record.h"
#include "field_block.h"

namespace lanvik {

// Source S (array centroid or radiating element), scatterer point q, flight point P (feet),
// velocity V of P relative to the scatterer (feet per second), wave number k of the array.
ReceiverWeights scalloping_weights(const Vec3& source, const Vec3& scatterer, const Vec3& point,
                                   const Vec3& velocity, double wave_number);

} // namespace lanvik
