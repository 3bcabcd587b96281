// Small routines over a trace's arrays. Points run from 0 to lngNumPoints - 1; nothing
// beyond is read.
#pragma once

#include <cstdint>
#include <vector>

namespace tessaly {

// The first when it is greater than the second, else the second.
double MaxValue(double varA, double varB);

// Peak-to-peak of the trace; an empty trace gives 2E+08, the spread of the start values.
float GetAmplitude(const std::vector<float>& YData, int32_t lngNumPoints);

// X at which the trace first crosses its half-power level: 0.5 for a power trace
// (bytPowerOrVoltage 1), 0.70794576 (-3 dB) for a voltage trace; from the pair of points 1
// and 2 on; 0 when it never crosses.
float Get3dBPoint(const std::vector<float>& XData, const std::vector<float>& YData,
                  int32_t lngNumPoints, uint8_t bytPowerOrVoltage);

// Moves the Y values earlier by the shift times the sampling rate, rounded to whole
// samples; X and the last k values stay. A negative shift raises the subscript error.
void TimeShiftData(std::vector<float>& sngX, std::vector<float>& sngY, int32_t lngNumPoints,
                   float sngTimeShiftSecs, float sngSamplingRate);

} // namespace tessaly
