// Far field of one ILS antenna array as the program models it for the post-processing
// request: CSB and SBO phasors summed over the elements (and their ground images), weighted
// by the element pattern, at an azimuth (localizer) or elevation angle (glide slope).
#pragma once

#include "common/records_scenario.h"
#include "common/shared_state.h"

namespace tessaly {

// CSB and SBO phasors of the course (`crs_clr` 0) or clearance (1) array at `dblAngle`
// degrees. Returns 0; a failure inside (an element at the observation point) is shown as
// "'<description>' in far_field", sets `bytErrorFlag` and returns -1 with the sums reached.
int far_field(SharedState& state, int crs_clr, double dblAngle, ComplexPair& csb, ComplexPair& sbo);

// Element pattern factor at an azimuth (radians in, replaced by the negated wrapped azimuth
// in degrees) and an elevation (radians).
double Elem_factor(const AntennaArrayRecord& array, double& dblAzimuth, double dblElevation);

} // namespace tessaly
