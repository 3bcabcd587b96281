// The plan's manual zoom arithmetic: the rubber-band box, the zoom-factor drag and the
// "+" and "-" steps. Lengths are in the picture's scale (display length units).
#pragma once

namespace tessaly {

// The zoom box as the picture's scale places it: it hangs right and down from (left, top).
struct PlanZoomBox {
  double left = 0, top = 0, width = 0, height = 0;
};

// The box from the press point to the pointer, with the picture's aspect (its outer width
// over its height); the larger drag extent decides its size, whatever the drag direction.
PlanZoomBox ZoomBoxFromDrag(float down_x, float down_y, float x, float y, double aspect);

// The zoom factor after a modifier drag: up and right raises it (at most 100), down and left
// lowers it (never to 0 or below: then 0.0001), in proportion to the drag's share of the
// half-diagonal of the window; other directions leave it.
float ZoomFactorAfterDrag(float factor, float down_x, float down_y, float x, float y,
                          double scale_width, double scale_height);

// The factor and window width after "+" (index 0) or "-" (any other index); a step that
// would make the window narrower than 5 or wider than 200,000 units is undone.
struct ZoomStep {
  float factor = 0;
  double width = 0;
};
ZoomStep ZoomButtonStep(int index, float factor, double scale_width);

} // namespace tessaly
