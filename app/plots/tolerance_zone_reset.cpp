#include "plots/tolerance_zone_reset.h"

namespace tessaly {
namespace {

// The course-structure evaluation finds its zone limits and references afresh from each
// plot's points (EvaluateCourseStructure) and keeps none between plots, so a new flight
// finds nothing of the previous one to clear.
class EvaluationZones : public ToleranceZoneReset {
public:
  void ClearToleranceZoneLimits() override {}
};

} // namespace

ToleranceZoneReset& ProgramToleranceZoneReset() {
  static EvaluationZones zones;
  return zones;
}

} // namespace tessaly
