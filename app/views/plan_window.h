// The world window of the 2-D plan: which rectangle of the site (display units, x to the
// right, y upward) the picture shows. Manual keeps the picture's width about the view
// centre; "Scat" fits the scatterer outlines; "Full" fits them together with the navaid
// installation. Every way follows the picture's aspect and adds a tenth of each span as a
// margin on every side.
#pragma once

#include <cstdint>
#include <optional>

#include "common/records_scenario.h"
#include "views/plan_view_state.h"

namespace tessaly {

enum class PlanZoomMode { Manual, Scat, Full };

// AutoZoom checked (value exactly 1) with "Scat" selected fits the scatterers, checked
// otherwise the whole site; unchecked is manual.
PlanZoomMode PlanZoomModeOf(int auto_zoom_value, bool scat_selected);

struct PlanWindowInput {
  PlanZoomMode mode = PlanZoomMode::Manual;
  double picture_width = 0, picture_height = 0; // any fixed unit: only the ratio counts
  double scale_width = 0;                       // the picture's current ScaleWidth
  double view_centre_x = 0, view_centre_y = 0;
  double feet_per_unit = 1;
};

// The picture's user scale: y upward, so the height is negative.
struct PlanScale {
  double left = 0, top = 0, width = 0, height = 0;
};

// Fits the window starting from the store's box and leaves the chosen rectangle in it.
// Nothing when the window is 0.1 display units or less in width or height (the picture
// keeps its old scale). The manual way clears the zoomed-by-hand bit of state_bits. A picture
// of no width or height, or a localizer box of no width but some height, raises the
// division-by-zero error.
std::optional<PlanScale> SetPlanViewWindow(udtOutlineStore& box, const PlanWindowInput& input,
                                           const ScenarioRecord& scenario, int32_t& state_bits);

} // namespace tessaly
