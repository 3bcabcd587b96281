// Judges one ILS approach trace (localizer course or glide path, uA against distance) zone
// by zone against the structure tolerances of categories I to III: the worst point of
// every zone, the alignment and zone means, and for a glide slope the path figures.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "common/shared_state.h"
#include "plots/zone_geometry.h"

namespace tessaly {

// One zone list: the zone's points (X in nmi) as collected, then the smoothed course that
// the zone evaluation leaves in it.
struct ZoneList {
  std::vector<float> sngX, sngY;
  int16_t intCount = 0;
};

// What the drawing of the zone marks needs besides the result record.
struct CourseStructureEvaluation {
  bool blnCompleted = false;  // false: stopped before the results were written
  IlsZoneGeometry udtZones;   // in nautical miles
  double dblPointCMark = 0;   // where the point-C mark goes
  float sngPathTolerance = 0; // uA: glide-slope zone 3 and every LDA zone
  double dblAlignmentReference = 0, dblZone2Reference = 0;
  double dblZone4Reference = 0, dblZone5Reference = 0;
  std::array<ZoneList, 4> udtZoneLists; // zones 1 to 3 (index 0 unused)
  // Zones 1 to 5 (index 0 unused) whose list held too few points to be judged: "n/a".
  std::array<bool, 6> blnZoneNotApplicable{};
};

// Evaluates points count - 1 down to 1 of the trace (X in the X data unit, Y in uA) and
// writes the alignment, zone means, worst points and glide-path figures into `result`.
// Reads the offset label through OffsetLabelVisible(); an offset course of offset mode 2
// switches bytAnalysisCat to 1 at its first zone-2 point. When the evaluation cannot be
// completed it stops with `result` unchanged.
CourseStructureEvaluation EvaluateCourseStructure(const std::vector<float>& X,
                                                  const std::vector<float>& Y, int32_t count,
                                                  AnalysisResult& result, SharedState& state);

} // namespace tessaly
