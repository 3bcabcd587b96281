// The axes of the flight preview: the step of the labelled ticks, where the ticks of an
// axis stand and how their labels read.
#pragma once

#include <vector>

namespace tessaly {

// The step of the labelled ticks of a vertical axis over low to high: the first step of
// 10000, 5000, 2500, 1000, ... 0.025 that fits more than eight times into the range. 0 for a
// range of 0.2 or less, which has no step (the preview separates such ranges first).
float PickTickStep(float low, float high);

// Tick values from 0 in steps of `step` out to both ends of [low, high] that the range
// reaches across 0: 0, step, 2 step, ... up to high when high is not negative, then -step,
// -2 step, ... down to low when low is not positive; values beyond the range are left out.
// Nothing for a step that is not positive or a range with more than kMaxTicks ticks.
std::vector<double> TickValues(double low, double high, double step);
inline constexpr std::size_t kMaxTicks = 100000;

// One nautical mile in display units, the step of the labelled ticks along the runway axis.
double NauticalMileInUnits(float units_per_foot);

} // namespace tessaly
