// The factor that turns a receiver's tone depths into the unit a CDI or flag trace asks for.
#pragma once

namespace lanvik {

// Factor of a CDI value ((T1 - T0) / (T0 + T1) for output type 0, (T1 - T0) / 0.4 for type
// 1) or of a flag value (T0 + T1) in the trace's units. Microamperes put 150 uA at 0.155
// DDM on a localizer and 0.175 DDM on a glide slope, the CDI value carrying the nominal
// depth sum back in. DDM units give the DDM itself: T1 - T0 for type 1, and for type 0 the
// normalised difference referred to the nominal depth sum (0.4 or 0.8). A flag in
// modulation units is in percent.
double output_scale_for(int output_type, int units, int ils_type);

// What one DDM of a CDI trace is in the trace's own units: microamperes per DDM, or 1 for
// a trace in DDM.
double ddm_to_trace_units(int output_type, int units, int ils_type);

} // namespace lanvik
