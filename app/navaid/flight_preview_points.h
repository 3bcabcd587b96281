// The ILS flight the preview draws, computed from the scenario's flight settings alone:
// the bounds of the plan and profile views and the flight's points for the approach, the
// level run and the orbit. x runs along the runway axis from the threshold (positive on the
// approach side), y across it, both in the display length unit; z is the height in feet.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "common/records_scenario.h"
#include "common/records_settings.h"

namespace tessaly {

// Flight kinds of the preview; a kind whose bounds could not be computed becomes kBoundsFailed.
inline constexpr std::uint8_t kPreviewApproach = 1;
inline constexpr std::uint8_t kPreviewLevelRun = 2;
inline constexpr std::uint8_t kPreviewOrbit = 3;
inline constexpr std::uint8_t kPreviewBoundsFailed = 255;

// At most this many points are generated; one more is a failure.
inline constexpr std::size_t kMaxPreviewPoints = 10000;

// The display length unit as the preview uses it: feet, metres, nmi or km (codes 0 to 3);
// any other code draws as feet.
struct PreviewUnits {
  float units_per_foot = 1;  // display units per foot
  std::string label;         // "(feet)", "(meters)", "(nmi)", "(km)"
  std::string label_pattern; // tick labels of both axes: "######0", or "##0.0" for nmi and km
  // The labelled ticks along the runway axis, in display units: a nautical mile, but a
  // kilometre in km, where miles would be labelled 1.9, 3.7, 5.6.
  double runway_axis_step = 6076;
};
PreviewUnits PreviewUnitsOf(std::uint8_t dist_units);

struct FlightBounds {
  float xmin = 0, xmax = 0, ymin = 0, ymax = 0, zmin = 0, zmax = 0;
};

// The bounds of the flight `kind`; kinds other than 1 to 3 leave them at 0. An arithmetic
// failure (an elevation whose tangent is 0, an overflow) sets kind to kPreviewBoundsFailed.
// Every pair that ends 0.2 units wide or narrower is separated by 500 on each side, so the
// views never get a zero-sized mapping and every axis finds a tick step.
FlightBounds GetFlightBounds(std::uint8_t& kind, const ScenarioRecord& scenario,
                             const RunSettings& run, float units_per_foot);

// The flight's points, X, Y and Z of equal length; empty when they cannot be generated (a
// step of 0, Start = Stop for an approach, a step pointing away from the end, more than
// kMaxPreviewPoints points, an arithmetic failure).
struct FlightPoints {
  std::vector<float> x, y, z;
  std::size_t size() const { return x.size(); }
};
FlightPoints MakeApproachPoints(const ScenarioRecord& scenario, const RunSettings& run,
                                float units_per_foot);
FlightPoints MakeLevelRunPoints(const ScenarioRecord& scenario, const RunSettings& run,
                                float units_per_foot);
FlightPoints MakeOrbitPoints(const RunSettings& run);
// The points of `kind`; none for any other kind.
FlightPoints MakeFlightPoints(std::uint8_t kind, const ScenarioRecord& scenario,
                              const RunSettings& run, float units_per_foot);

} // namespace tessaly
