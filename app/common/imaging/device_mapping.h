// The mapping of a device context from logical to device units, and the placement of text
// relative to an anchor point, rotated.
#pragma once

#include <cstdint>

namespace imaging {

// Window origin and extent (logical units) and viewport origin and extent (device units).
struct DeviceMapping {
  double windowOrgX = 0, windowOrgY = 0;
  double windowExtX = 1, windowExtY = 1;
  double viewportOrgX = 0, viewportOrgY = 0;
  double viewportExtX = 1, viewportExtY = 1;
};

// Rewrite (x, y) in place; an axis whose dividing extent is 0 gives 0.
void LogicalToDevice(double& x, double& y, const DeviceMapping& mapping);
void DeviceToLogical(double& x, double& y, const DeviceMapping& mapping);

// Anchor code = 3 h + v: h 0 left, 1 centre, 2 right; v 0 top, 1 middle, 2 bottom. The anchor
// point lies at that spot of the text's extent box.
struct TextAnchor {
  int h;
  int v;
};
TextAnchor AnchorOf(int code);

struct TextOrigin {
  std::int32_t x;
  std::int32_t y;
};

// The top-left reference point, in logical units, at which a text of extent cx x cy (device
// units) rotated by angleDeg (counter-clockwise as seen) is written so that its anchor spot
// lies at the logical point (x, y) of a context with this mapping.
TextOrigin RotatedTextOrigin(double x, double y, int anchorCode, double angleDeg, double cx,
                             double cy, const DeviceMapping& mapping);

// The same for a bare context in device units: (x, y) and the result in device pixels.
TextOrigin AnchoredTextOrigin(double x, double y, int anchorCode, double angleDeg, double cx,
                              double cy);

} // namespace imaging
