// The user's drawings on the site plan: the annotation memory and the geometry of each
// kind (a line, an airliner outline, a flyout's leader and text), kept apart from the
// picture they are drawn on.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "views/plan_view_state.h"

namespace tessaly {

// Kinds of an annotation entry and values of bytDrawMode.
constexpr uint8_t kDrawNothing = 0;
constexpr uint8_t kDrawLine = 1;
constexpr uint8_t kDraw727 = 2;
constexpr uint8_t kDraw747 = 3;
constexpr uint8_t kDraw767 = 4;
constexpr uint8_t kDrawFlyout = 5;
constexpr uint8_t kDrawDistance = 6;
constexpr uint8_t kDrawUndoLast = 255;

// Pale yellow on the dark plan, blue when the plan is drawn dark on white.
uint32_t AnnotationColour(uint8_t dark_on_white);

// Records a drawing as the next entry: the 71st and later drawings overwrite entry 70.
// Point 1 is the release point, point 2 the press point. Returns the entry's number.
uint8_t RecordAnnotation(PlanViewState& view, uint8_t kind, float x1, float y1, float x2, float y2);

struct PlanPoint {
  double x = 0, y = 0;
};

// The outline of an airliner over a drag from the tail (x2, y2) to the nose (x1, y1): the
// real aircraft's outline points scaled by drag length over the type's length, one side
// and its mirror image about the axis. Both sides start at the nose and end at the tail.
struct AircraftOutline {
  std::vector<PlanPoint> right_side, left_side;
  double heading_rad = 0; // bearing of the nose from the tail, clockwise from +y
};
// kind is kDraw727, kDraw747 or kDraw767.
AircraftOutline AircraftOutlinePoints(uint8_t kind, double x1, double y1, double x2, double y2);

// Where a flyout's text is printed: its top left, so that the text's box is centred beyond
// the release end of the leader, pushed outward along the leader (to the right of the point
// for a click). Text sizes in the picture's scale, any sign.
PlanPoint FlyoutTextCorner(double x1, double y1, double x2, double y2, double text_width,
                           double text_height);

// Orders a segment's coordinates so that x1 >= x2 and y1 >= y2.
void MoveLineObject(double& x1, double& y1, double& x2, double& y2);

} // namespace tessaly
