// The picture box's live side as plain rules: pan and dynamic zoom while the mouse drags,
// the zoom box shaped to the box's aspect, the coordinate readout, and the reference lines
// the parameter file keeps.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "tools/scaler/scaler_state.h"
#include "tools/scaler/scaler_view.h"

namespace tessaly::scaler {

inline constexpr float kMinDynamicZoom = 0.0001f;
inline constexpr float kMaxDynamicZoom = 50.0f;

// Pan to the box point (x, y): the picture follows the mouse in whole picture pixels from
// where the pan began.
void PanView(DimensionScalerState& state, PlotterSize box, float x, float y);

// Dynamic zoom at the box height y: 1/1000 of zoom per pixel of vertical travel from the
// press, upwards zooming out. Answers whether to repaint; a zoom pinned to its range does
// not repaint.
bool DynamicZoom(DimensionScalerState& state, float y);

// The zoom box between the press and (x, y), in whole box pixels, shaped to `aspect` and
// ordered; nothing when a side is 0.
struct ZoomBoxCorners {
  int x1 = 0, y1 = 0, x2 = 0, y2 = 0;
};
std::optional<ZoomBoxCorners> ShapeZoomBox(float downX, float downY, float x, float y,
                                           float aspect);

// The box's width becomes the view's width; the memory takes the view before.
void ApplyZoomBox(DimensionScalerState& state, const ZoomBoxCorners& corners, float scaleWidth);

// The readout under the mouse at the picture point (imgX, imgY): drawing coordinates with
// the axes set and a usable scale, picture pixels with only the scale, "(,)" without a
// picture or a scale.
std::string ReadoutText(const DimensionScalerState& state, std::string_view feetText, bool scaleSet,
                        bool axesSet, float imgX, float imgY);

inline constexpr double kMaxRecordedRefLines = 100;

// Records a reference line while fewer than a hundred are kept; answers whether it did.
bool RecordRefLine(DimensionScalerState& state, float x1, float y1, float x2, float y2);

// Whether the measured endpoint B lies nearer to the last mouse point than A (A on a tie).
bool MouseNearerToB(const DimensionScalerState& state);

} // namespace tessaly::scaler
