// The zone marks of an evaluated ILS approach, drawn in grey over the plot: zone limits with
// their point letters, zone names between the limits, tolerance bands about each zone's
// reference and the zones' smoothed reference courses. Zones that the restriction or the
// category rules out read "n/a" in the results panel.
#pragma once

#include <cstdint>
#include <string>

#include "common/shared_state.h"
#include "plots/analysis_panel_texts.h"
#include "plots/tolerance_course_structure.h"

namespace platform {
class DrawingSurface;
} // namespace platform

namespace tessaly {

inline constexpr uint32_t kZoneMarkGrey = 8421504;

// "Zone n" centred between x1 and x2 at height y; "Zn" when the long form does not fit 90 %
// of the gap, nothing (the short form's width kept) when that does not fit either.
void DrawZoneLabel(platform::DrawingSurface& plot, float x1, float x2, float y, uint8_t zone);

// Marks in the Y scale of `axis` (1 or 2) as the plot settings hold it, not the window shown.
void DrawZoneMarks(platform::DrawingSurface& plot, const CourseStructureEvaluation& evaluation,
                   const SharedState& state, int axis, bool zone_labels, PanelLabels& panel);

} // namespace tessaly
