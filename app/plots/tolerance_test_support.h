// Scenarios and traces shared by the tolerance evaluation tests: an ILS approach flown from
// far to near with the threshold at 0, in feet unless a test says otherwise.
#pragma once

#include <cstdint>
#include <functional>
#include <vector>

#include "common/shared_state.h"
#include "plots/zone_geometry.h"

namespace tessaly::testing {

// A localizer (or glide slope) scenario in feet: point C at 1000 ft, a 10000 ft runway
// (zone 5 from -3000 to -8000 ft), X data in feet.
inline SharedState IlsScenario(uint8_t navaid_type, uint8_t category) {
  SharedState state;
  state.udtScenario.NavaidType = navaid_type;
  state.udtScenario.IlsPointCDistance = 1000;
  state.udtScenario.RunwayLength = 10000;
  state.udtRunSettings.bytAnalysisCat = category;
  state.udtRunSettings.dblFeetPerUnit = 1;
  state.udtPlotSettings.bytXDataUnits = 0;
  state.udtPlotSettings.bytCurTrace = 1;
  state.udtPlotSettings.dblTraceCrsWidth[1] = 0.7;
  return state;
}

// An LDA turned 5 degrees, 2000 ft off the centre line and 5000 ft beyond the stop end:
// its course crosses the centre line far out, so point C stays and point A moves in.
inline SharedState LdaScenario() {
  SharedState state = IlsScenario(4, 1);
  state.udtScenario.CourseArrayRotationDeg = 5;
  state.udtScenario.CourseArrayY = 2000;
  state.udtScenario.CourseArrayX = -5000;
  return state;
}

// X from `far_ft` down to `near_ft` in `step_ft` steps, Y from the function of X.
struct Trace {
  std::vector<float> x, y;
  int32_t Count() const { return static_cast<int32_t>(x.size()); }
};

inline Trace MakeTrace(double far_ft, double near_ft, double step_ft,
                       const std::function<double(double)>& y_of_x) {
  Trace t;
  for (double x = far_ft; x >= near_ft - 1e-9; x -= step_ft) {
    t.x.push_back(static_cast<float>(x));
    t.y.push_back(static_cast<float>(y_of_x(x)));
  }
  return t;
}

// Sets the main window's offset label for one test.
class ScopedOffsetLabel {
public:
  explicit ScopedOffsetLabel(bool visible) {
    OffsetLabelLink() = [visible] { return visible; };
  }
  ~ScopedOffsetLabel() { OffsetLabelLink() = nullptr; }
  ScopedOffsetLabel(const ScopedOffsetLabel&) = delete;
  ScopedOffsetLabel& operator=(const ScopedOffsetLabel&) = delete;
};

} // namespace tessaly::testing
