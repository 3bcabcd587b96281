/*
 * Changes the view in the shared state while the mouse drags, and prepares what is shown or kept
 * from it. Pan and dynamic zoom work from values stored at the press, so each move replaces the
 * previous one's result instead of adding to it. A zoom box goes through ShapeZoomBox first, and
 * its ordered corners then go to ApplyZoomBox.
 */
#include "tools/scaler/view_drag.h"

#include <cmath>
#include <initializer_list>
#include <utility>
#include <vector>

#include "common/number_text.h"

namespace tessaly::scaler {

namespace {

constexpr const char* kReadout = "###,###,##0.00";

int Whole(float value) { return static_cast<int>(RoundEven(value)); }

float Sign(int value) { return value > 0 ? 1.0f : (value < 0 ? -1.0f : 0.0f); }

} // namespace

void PanView(DimensionScalerState& state, PlotterSize box, float x, float y) {
  float mouseX = 0, mouseY = 0, downX = 0, downY = 0;
  ScreenToImage(state, box, x, y, mouseX, mouseY, 0);
  // Both points are converted through the same current view, so its origin, which earlier moves
  // have shifted, cancels out of their difference.
  ScreenToImage(state, box, state.sngDownX, state.sngDownY, downX, downY, 0);
  state.sngDragX = x;
  state.sngDragY = y;
  // The shift is taken from the origin at the start of the pan, so truncation doesn't build up
  // over many moves. 25 box pixels at zoom 0.5 are 12.5 picture pixels, and an origin of 50
  // becomes 38.
  state.sngViewX = state.sngPanViewX - std::trunc(mouseX - downX);
  state.sngViewY = state.sngPanViewY - std::trunc(mouseY - downY);
}

bool DynamicZoom(DimensionScalerState& state, float y) {
  state.sngDragY = y;
  const float travel = std::fabs(y - state.sngDownY);
  // Up to half a pixel downwards rounds to 0 and still takes the upward branch: 0.4 down from zoom
  // 1 gives 1.0004.
  if (RoundEven(y - state.sngDownY) < 1)
    state.sngZoom = state.sngPrevZoom + travel / 1000;
  else
    state.sngZoom = state.sngPrevZoom - travel / 1000;
  // Both range checks return before the origin is set, so a pinned zoom leaves the view's origin
  // where it was.
  if (state.sngZoom < kMinDynamicZoom) {
    state.sngZoom = kMinDynamicZoom;
    return false;
  }
  if (state.sngZoom > kMaxDynamicZoom) {
    state.sngZoom = kMaxDynamicZoom;
    return false;
  }
  const float m = std::trunc(state.sngZoom * static_cast<float>(state.lngViewWidth) / 2);
  state.sngViewX = state.sngZoomCentreX - m;
  // Dividing by the aspect keeps the box's shape: at 4/3, an m of 520 goes with 390 vertically.
  state.sngViewY = state.sngZoomCentreY - m / state.sngAspect;
  return true;
}

std::optional<ZoomBoxCorners> ShapeZoomBox(float downX, float downY, float x, float y,
                                           float aspect) {
  ZoomBoxCorners c{Whole(downX), Whole(downY), Whole(x), Whole(y)};
  // The test follows the rounding, so a drag from 100 to 100.4 counts as a zero side. It also
  // keeps the division by dy below from dividing by zero.
  if (c.x2 == c.x1 || c.y2 == c.y1)
    return std::nullopt;
  const float dx = static_cast<float>(c.x2 - c.x1);
  const float dy = static_cast<float>(c.y2 - c.y1);
  // The side that is long for the aspect stays and the other grows from the press corner. At 4/3,
  // 400 x 100 has ratio 4, so the height becomes 300. The sign keeps the drag's direction, which
  // is why the corners are ordered only afterwards.
  if (std::fabs(dx / dy) > aspect)
    c.y2 = Whole(std::fabs(dx / aspect) * Sign(c.y2 - c.y1) + static_cast<float>(c.y1));
  else
    c.x2 = Whole(std::fabs(aspect * dy) * Sign(c.x2 - c.x1) + static_cast<float>(c.x1));
  if (c.x1 > c.x2)
    std::swap(c.x1, c.x2);
  if (c.y1 > c.y2)
    std::swap(c.y1, c.y2);
  return c;
}

void ApplyZoomBox(DimensionScalerState& state, const ZoomBoxCorners& corners, float scaleWidth) {
  state.sngPrevViewX = state.sngViewX;
  state.sngPrevViewY = state.sngViewY;
  state.sngPrevZoom = state.sngZoom;
  // The corners are in box pixels of the old view, so the origin must be worked out before the
  // zoom changes: 10 + 2 x 100 = 210. A box 400 wide on a scale width of 800 then halves the zoom
  // to 1.
  state.sngViewX = std::trunc(state.sngViewX + state.sngZoom * static_cast<float>(corners.x1));
  state.sngViewY = std::trunc(state.sngViewY + state.sngZoom * static_cast<float>(corners.y1));
  state.sngZoom = static_cast<float>(corners.x2 - corners.x1) / scaleWidth * state.sngZoom;
  state.bytPickFlags &= static_cast<std::uint8_t>(~kPickDragStarted);
}

std::string ReadoutText(const DimensionScalerState& state, std::string_view feetText, bool scaleSet,
                        bool axesSet, float imgX, float imgY) {
  if (state.strPicturePath.empty() || !scaleSet)
    return "(,)";
  float x = imgX, y = imgY;
  if (axesSet) {
    ImageToWorld(state, feetText, x, y);
    // ImageToWorld converts in place and signals an unusable scale through x, so both values are
    // put back.
    if (x == kNoScale) {
      x = imgX;
      y = imgY;
    }
  }
  std::string text = "(";
  text += FormatSingleWithPattern(x, kReadout);
  text += ',';
  text += FormatSingleWithPattern(y, kReadout);
  text += ')';
  return text;
}

bool RecordRefLine(DimensionScalerState& state, float x1, float y1, float x2, float y2) {
  if (state.dblRefCount >= kMaxRecordedRefLines)
    return false;
  state.dblRefCount += 1;
  const auto count = static_cast<std::size_t>(state.dblRefCount);
  // The lists count from 1 and element 0 holds no line, hence the extra element: a hundred lines
  // make a size of 101.
  for (auto* values : {&state.sngRefX1, &state.sngRefY1, &state.sngRefX2, &state.sngRefY2})
    values->resize(count + 1);
  state.sngRefX1[count] = x1;
  state.sngRefY1[count] = y1;
  state.sngRefX2[count] = x2;
  state.sngRefY2[count] = y2;
  return true;
}

bool MouseNearerToB(const DimensionScalerState& state) {
  const float toA =
      std::hypot(state.sngMouseX - state.sngDistX1, state.sngMouseY - state.sngDistY1);
  const float toB =
      std::hypot(state.sngMouseX - state.sngDistX2, state.sngMouseY - state.sngDistY2);
  return toB < toA;
}

} // namespace tessaly::scaler
