// The whole site as the 3-D view first shows it: the box around the used scatterers, the
// navaid installation and, for a localizer or glide slope, the runway; and a camera that
// sees all of it.
#pragma once

#include "common/records_scenario.h"
#include "common/vector3.h"
#include "views/plan_view_state.h"

namespace tessaly {

// A box of the site in display units: plan x and y, and the top of the tallest scatterer.
struct SiteBox {
  double left = 0, right = 0, bottom = 0, top = 0;
  double height = 0;
};

// The used outlines of the store, the installation (course and clearance arrays with the
// runway and the threshold, or the VOR/TACAN station) and their heights.
SiteBox SiteBoxOf(const udtOutlineStore& store, const ScenarioRecord& scenario,
                  double feet_per_unit);

struct SiteCamera {
  udtVector eye;
  udtVector aim; // on the ground, the middle of the site
};

// A camera looking down on the middle of the site from the approach's side (ILS) or from the
// south-east (VOR), far enough back that the whole box, from the ground up to its height,
// lies inside a picture of this aspect (width over height) with the 35-degree field of view.
SiteCamera FrameSite(const SiteBox& site, double aspect, bool ils_family);

} // namespace tessaly
