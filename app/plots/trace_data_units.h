// The units a column of the ILS plot file carries, and what a deviation in DDM or a flag in
// percent of modulation stands for in the microamperes the plot's defaults and tolerances
// are given in.
#pragma once

#include <cstdint>

#include "common/records_settings.h"

namespace tessaly {

// Codes of bytTraceDataUnits.
constexpr uint8_t kDataMicroamperes = 1;
constexpr uint8_t kDataRelative = 2;
constexpr uint8_t kDataDb = 3;
constexpr uint8_t kDataDdm = 4;
constexpr uint8_t kDataPercentModulation = 5;

// Microamperes per DDM of a deviation trace of this output (bytTraceOutput: 0 the difference
// over the depth sum, 1 the plain difference): 150 uA stand for 0.155 DDM on a localizer; on
// a glide slope for 0.175 DDM of output 0 and 0.0875 DDM of output 1.
double MicroamperesPerDdm(uint8_t navaid, uint8_t trace_output);

// Microamperes per unit of a deviation trace as read: the ratio above for a trace in DDM,
// 1 for one in microamperes (or any trace of a VOR or TACAN).
double MicroamperesPerTraceUnit(const PlotSettings& plot, uint8_t navaid, int trace);

// The factor from the default window of an ILS axis of this family (1 deviation, 2 flag), in
// microamperes or in the percent the plot shows flags in, to the unit of the traces the axis
// carries: DDM per microampere when all its deviation traces are in DDM; 0.1 when all its flag
// traces are in percent of modulation while the plot shows flags in microamperes (the full
// scale of 1000 uA becomes 100 %); else 1.
double DefaultWindowFactor(const PlotSettings& plot, uint8_t navaid, int axis, uint8_t family);

} // namespace tessaly
