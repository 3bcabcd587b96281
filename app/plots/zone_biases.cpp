/*
 * Shifts the zones of an approach trace by their mean and shifts them back. RemoveAlignmentBiases
 * averages the untouched trace in a first pass, stores the means in dblAlignBias and subtracts
 * them in a second; RestoreAlignmentBiases adds the stored means again. Both find a point's zone
 * from its X alone, so the restore matches only while X, the category, the scenario and the
 * analysis options are those of the removal.
 */
#include "plots/zone_biases.h"

#include "plots/trace_data_units.h"
#include "plots/zone_geometry.h"

namespace tessaly {
namespace {

enum class BiasedCourse { Localizer, GlideSlope, OffsetOther, None };

// Type 4, a localizer with the offset bit, keeps to the localizer zones. Type 5, a glide slope
// with that bit, reaches the last line and uses the offset window.
BiasedCourse CourseOf(uint8_t navaid_type, const IlsZoneGeometry& g) {
  if (navaid_type == 0 || navaid_type == 4)
    return BiasedCourse::Localizer;
  if (navaid_type == 1)
    return BiasedCourse::GlideSlope;
  return g.bytOffsetMode != kOffsetModeNone ? BiasedCourse::OffsetOther : BiasedCourse::None;
}

bool CountFits(const std::vector<float>& X, const std::vector<float>& Y, int32_t count) {
  return count > 0 && static_cast<std::size_t>(count) <= X.size() &&
         static_cast<std::size_t>(count) <= Y.size();
}

// The bias that a point carries, by index of dblAlignBias; -1 for a point left as it is.
int BiasIndexOf(BiasedCourse course, const IlsZoneGeometry& g, double x) {
  switch (course) {
  case BiasedCourse::Localizer:
    // Zones 2 and 3 share the alignment mean, though it comes only from the one-mile window. With
    // C at 1000 ft, a point at 500 ft can count towards that mean but lies in no zone, so it is
    // not shifted.
    switch (LocalizerZoneOf(g, x)) {
    case 2:
    case 3:
      return 5;
    case 4:
      return 3;
    case 5:
      return 4;
    default:
      return -1;
    }
  case BiasedCourse::GlideSlope:
    return InGlidePathZone2(g, x) ? 5 : -1;
  case BiasedCourse::OffsetOther:
    return InOffsetAlignmentWindow(g, x, 1) ? 5 : -1;
  case BiasedCourse::None:
    return -1;
  }
  return -1;
}

struct Mean {
  double sum = 0;
  int32_t count = 0;
  void Add(double y) {
    sum += y;
    ++count;
  }
  double Value() const { return count != 0 ? sum / count : 0; }
};

// What both directions need: the zones in nautical miles, the category, the course kind.
struct BiasFrame {
  IlsZoneGeometry g;
  uint8_t category = 0;
  BiasedCourse course = BiasedCourse::None;
};

BiasFrame FrameOf(SharedState& state) {
  BiasFrame frame;
  frame.g = ComputeIlsZoneGeometry(state, OffsetLabelVisible(), kIlsPointBFt).InNauticalMiles();
  frame.category = state.udtRunSettings.bytAnalysisCat;
  // Has to follow ComputeIlsZoneGeometry, which may add the offset bit to NavaidType: type 1 then
  // reads as 5 and changes its course kind.
  frame.course = CourseOf(state.udtScenario.NavaidType, frame.g);
  return frame;
}

} // namespace

void RemoveAlignmentBiases(std::vector<float>& X, std::vector<float>& Y, int32_t lngCount,
                           SharedState& state) {
  if (!CountFits(X, Y, lngCount))
    return;
  const auto [g, category, course] = FrameOf(state);

  Mean window, zone4, zone5;
  for (int32_t i = lngCount - 1; i >= 1; --i) {
    const double x = X[i] * g.dblXUnitFactor;
    const double y = Y[i];
    switch (course) {
    case BiasedCourse::Localizer:
      if (InAlignmentWindow(g, x))
        window.Add(y);
      switch (LocalizerZoneOf(g, x)) {
      case 4:
        if (category >= 2)
          zone4.Add(y);
        break;
      case 5:
        if (category >= 3)
          zone5.Add(y);
        break;
      default:
        break;
      }
      break;
    case BiasedCourse::GlideSlope:
      if (InGlidePathZone2(g, x))
        window.Add(y);
      break;
    case BiasedCourse::OffsetOther:
      if (InOffsetAlignmentWindow(g, x, 1))
        window.Add(y);
      break;
    case BiasedCourse::None:
      break;
    }
  }

  // An empty window gives a bias of 0 for every kind of course.
  const double alignment = window.Value();
  IndexedTable<double, 0, 5>& bias = state.udtPlotSettings.dblAlignBias;
  bias[0] = 0;
  bias[1] = bias[2] = bias[5] = alignment;
  bias[3] = category >= 2 ? zone4.Value() : 0;
  bias[4] = category >= 3 ? zone5.Value() : 0;

  const double removed[6] = {0, 0, 0, zone4.Value(), zone5.Value(), alignment};
  // A separate pass, because the means must be complete before the first point changes.
  // BiasIndexOf returns only -1, 3, 4 or 5, so the first three entries of removed are never used.
  for (int32_t i = lngCount - 1; i >= 1; --i) {
    const int index = BiasIndexOf(course, g, X[i] * g.dblXUnitFactor);
    if (index >= 0)
      Y[i] = static_cast<float>(Y[i] - removed[index]);
  }
}

void RestoreAlignmentBiases(std::vector<float>& X, std::vector<float>& Y, int32_t lngCount,
                            SharedState& state) {
  if (!CountFits(X, Y, lngCount))
    return;
  const auto [g, category, course] = FrameOf(state);
  const IndexedTable<double, 0, 5>& bias = state.udtPlotSettings.dblAlignBias;
  for (int32_t i = lngCount - 1; i >= 1; --i) {
    const int index = BiasIndexOf(course, g, X[i] * g.dblXUnitFactor);
    // BiasIndexOf knows nothing of the category, so the gates of the removal are repeated here;
    // the entries they skip were stored as 0.
    const bool restored =
        index == 5 || (index == 3 && category >= 2) || (index == 4 && category >= 3);
    if (restored)
      Y[i] = static_cast<float>(Y[i] + bias[index]);
  }
}

double RemovedAlignmentInMicroamperes(const SharedState& state) {
  const PlotSettings& plot = state.udtPlotSettings;
  // Restoring does not clear the table, so the figure stays available once the trace is whole
  // again.
  return plot.dblAlignBias[5] * MicroamperesPerTraceUnit(plot, state.udtScenario.NavaidType, 1);
}

} // namespace tessaly
