/*
 * Chooses tick steps and lists tick positions for the preview's axes. PickTickStep looks a step up
 * by the size of the range, and TickValues turns a step into positions. The functions share no
 * state, and a step of 0 from the lookup simply gives an empty list of ticks.
 */
#include "navaid/flight_preview_axes.h"

#include <array>
#include <cmath>

namespace tessaly {

namespace {

struct TickRow {
  float range_above;
  float step;
};

// Rows must stay sorted from wide to narrow because the first match wins. Each limit is eight
// times its step.
constexpr std::array<TickRow, 18> kTickRows = {{{80000, 10000},
                                                {40000, 5000},
                                                {20000, 2500},
                                                {8000, 1000},
                                                {4000, 500},
                                                {2000, 250},
                                                {800, 100},
                                                {400, 50},
                                                {200, 25},
                                                {80, 10},
                                                {40, 5},
                                                {20, 2.5f},
                                                {8, 1},
                                                {4, 0.5f},
                                                {2, 0.25f},
                                                {0.8f, 0.1f},
                                                {0.4f, 0.05f},
                                                {0.2f, 0.025f}}};

} // namespace

float PickTickStep(float low, float high) {
  const float range = std::fabs(high - low);
  for (const TickRow& row : kTickRows) {
    // The comparison is strict: a range of 1000 gets step 100, but exactly 800 falls to the next
    // row and gets 50.
    if (range > row.range_above)
      return row.step;
  }
  return 0;
}

std::vector<double> TickValues(double low, double high, double step) {
  std::vector<double> values;
  // Written as a negation so that a NaN step is refused too. The count adds both distances from 0
  // because the loops start there, even when the range itself lies far away.
  if (!(step > 0) || !std::isfinite(low) || !std::isfinite(high) ||
      (std::fabs(high) + std::fabs(low)) / step > static_cast<double>(kMaxTicks))
    return values;
  // Counted from 0, so that a long axis does not gather the rounding of repeated adds.
  if (high >= 0) {
    for (long i = 0; i * step <= high; ++i) {
      // For 12 to 30 in steps of 5 the loop passes 0, 5 and 10 without keeping them, then keeps 15
      // to 30.
      if (i * step >= low)
        values.push_back(i * step);
    }
  }
  if (low <= 0) {
    // Starts at 1 when the upward loop has already covered 0, which would otherwise appear twice.
    // The result is not sorted: -5 to 12 in steps of 5 gives 0, 5, 10, -5.
    for (long i = high >= 0 ? 1 : 0; - i * step >= low; ++i) {
      if (-i * step <= high)
        values.push_back(0.0 - i * step); // never a "-0" label
    }
  }
  return values;
}

// With 0.3048 units per foot this gives about 1852 metres.
double NauticalMileInUnits(float units_per_foot) { return 6076.0 * units_per_foot; }

} // namespace tessaly
