/*
 * Holds the view arithmetic: the part of the picture shown in the plotter box, the conversions
 * between box and picture points, the zoom commands and the window layout. The zoom is picture
 * pixels per box unit, so a larger zoom shows more of the picture. The zoom commands change only
 * the zoom and the view origin, while the conversions use the stored view size; UpdateViewSize
 * therefore has to run after a zoom change and before the next conversion.
 */
#include "tools/scaler/scaler_view.h"

#include <algorithm>
#include <cmath>

namespace tessaly::scaler {

namespace {

// Has to run before a zoom command changes the view; afterwards the memory would hold the new view
// instead of the one to return to.
void StoreView(DimensionScalerState& state) {
  state.sngPrevViewX = state.sngViewX;
  state.sngPrevViewY = state.sngViewY;
  state.sngPrevZoom = state.sngZoom;
}

// Guards the divisions in both conversions, which hand the point back unchanged when this is true.
bool EmptyView(const DimensionScalerState& state, PlotterSize box) {
  return state.lngViewWidth == 0 || state.lngViewHeight == 0 || box.ScaleWidth == 0 ||
         box.ScaleHeight == 0;
}

} // namespace

// In the default rounding mode a half goes to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
float RoundEven(float value) { return std::nearbyint(value); }

void UpdateViewSize(DimensionScalerState& state, PlotterSize box, std::int32_t pictureWidth) {
  // The picture width only tells whether there is a picture; it does not enter the size. An aspect
  // of 0 would divide by zero below.
  if (pictureWidth == 0 || state.sngAspect == 0) {
    state.lngViewWidth = 0;
    state.lngViewHeight = 0;
    return;
  }
  const float width = box.ScaleWidth * state.sngZoom;
  state.lngViewWidth = static_cast<std::int32_t>(RoundEven(width));
  // The height comes from the unrounded width, so rounding does not add up: a box 800 wide at zoom
  // 1.5 and aspect 1.6 gives 1200 by 750.
  state.lngViewHeight = static_cast<std::int32_t>(RoundEven(width / state.sngAspect));
}

void ScreenToImage(const DimensionScalerState& state, PlotterSize box, float x, float y,
                   float& imgX, float& imgY, std::uint8_t snap) {
  if (EmptyView(state, box)) {
    imgX = x;
    imgY = y;
    return;
  }
  const auto viewW = static_cast<float>(state.lngViewWidth);
  const auto viewH = static_cast<float>(state.lngViewHeight);
  // Snapping drops the fraction of the offset into the view, not of the final point: x 101 in a
  // box 800 wide with a view of 400 gives 50 instead of 50.5.
  if (snap == 1) {
    imgX = state.sngViewX + std::trunc(x / box.ScaleWidth * viewW);
    imgY = state.sngViewY + std::trunc(y / box.ScaleHeight * viewH);
  } else {
    imgX = state.sngViewX + viewW * (x / box.ScaleWidth);
    imgY = state.sngViewY + viewH * (y / box.ScaleHeight);
  }
}

void ImageToScreen(const DimensionScalerState& state, PlotterSize box, float imgX, float imgY,
                   float& x, float& y) {
  if (EmptyView(state, box)) {
    x = imgX;
    y = imgY;
    return;
  }
  x = (imgX - RoundEven(state.sngViewX)) / static_cast<float>(state.lngViewWidth) * box.ScaleWidth;
  y = (imgY - RoundEven(state.sngViewY)) / static_cast<float>(state.lngViewHeight) *
      box.ScaleHeight;
}

bool ZoomExtents(DimensionScalerState& state, PlotterSize box, std::int32_t pictureWidth,
                 std::int32_t pictureHeight) {
  StoreView(state);
  if (pictureWidth == 0 || pictureHeight == 0 || box.ScaleWidth == 0 || box.ScaleHeight == 0)
    return false;
  const float aspect = static_cast<float>(pictureWidth) / static_cast<float>(pictureHeight);
  // The side that is relatively longer sets the zoom so that the other fits too. In a box of 800
  // by 500 with aspect 1.6, a picture of 1600 by 600 gives zoom 2, which shows 1600 by 1000.
  state.sngZoom = aspect > state.sngAspect ? static_cast<float>(pictureWidth) / box.ScaleWidth
                                           : static_cast<float>(pictureHeight) / box.ScaleHeight;
  state.sngViewX = 1;
  state.sngViewY = 1;
  return true;
}

bool ZoomOneToOne(DimensionScalerState& state, std::int32_t pictureWidth,
                  std::int32_t pictureHeight) {
  StoreView(state);
  if (pictureWidth == 0 || pictureHeight == 0)
    return false;
  state.sngZoom = 1;
  state.sngViewX = 1;
  state.sngViewY = 1;
  return true;
}

bool ZoomPrevious(DimensionScalerState& state) {
  // Zoom 0 would show nothing and make every conversion divide by zero.
  if (state.sngPrevZoom == 0)
    return false;
  // The current view is kept aside because it becomes the new memory: a second call returns to it,
  // with its origin rounded to whole pixels.
  const float viewX = state.sngViewX;
  const float viewY = state.sngViewY;
  const float zoom = state.sngZoom;
  state.sngViewX = RoundEven(state.sngPrevViewX);
  state.sngViewY = RoundEven(state.sngPrevViewY);
  state.sngZoom = state.sngPrevZoom;
  state.sngPrevViewX = viewX;
  state.sngPrevViewY = viewY;
  state.sngPrevZoom = zoom;
  return true;
}

bool LayoutScaler(DimensionScalerState& state, std::int32_t windowWidth, std::int32_t windowHeight,
                  bool minimized, const ScalerDesign& design, ScalerLayout& layout) {
  // Answering false leaves both the layout and the recorded size as they were.
  if (minimized || (windowHeight == state.lngLastHeight && windowWidth == state.lngLastWidth))
    return false;
  if (windowWidth <= kMinWindowWidth)
    windowWidth = kMinWindowWidth;
  if (windowHeight <= kMinWindowHeight)
    windowHeight = kMinWindowHeight;
  // The record takes the sizes after the minimum was applied, the same ones the layout reports.
  state.lngLastHeight = windowHeight;
  state.lngLastWidth = windowWidth;
  layout.WindowWidth = windowWidth;
  layout.WindowHeight = windowHeight;

  TwipRect& plotter = layout.Plotter;
  plotter.Left = 45;
  plotter.Top = 405;
  plotter.Width = static_cast<float>(windowWidth - 200);
  // The caption height is in pixels and is read from the state, so it must be filled in before
  // this call; it is turned into twips together with the 30 pixels of margin.
  plotter.Height =
      static_cast<float>(windowHeight - 405 - (state.lngCaptionHeight + 30) * kTwipsPerPixel);

  layout.lblStatus.Top = plotter.Top + plotter.Height + 30;
  // The status takes the last 15 percent of the row and the help text the rest: a plotter 10000
  // wide puts the status at 8545, ending at 10045 like the plotter.
  layout.lblStatus.Left = plotter.Left + 0.85f * plotter.Width;
  layout.lblStatus.Width = 0.15f * plotter.Width;
  layout.lblStatus.Height = design.lblStatusHeight;

  // The copy gives the help text the same top and height; only its horizontal place is set anew.
  layout.lblHelp = layout.lblStatus;
  layout.lblHelp.Left = plotter.Left;
  layout.lblHelp.Width = 0.85f * plotter.Width;

  layout.fraResults.Left = design.fraAxesDropLeft + design.fraAxesDropWidth + 60;
  layout.fraResults.Width = plotter.Left + plotter.Width - layout.fraResults.Left;

  // The result labels take the frame right of the mode images, which stay clear to be clicked,
  // and end 30 twips inside its right edge.
  layout.lblResults.Left = design.modeImagesLeft + design.modeImagesWidth + 30;
  // The left edge counts from inside the frame. A frame 5000 wide with the labels at 1200 leaves
  // 3770, and a frame too narrow gives 0 rather than a negative width.
  layout.lblResults.Width = std::max(0.0f, layout.fraResults.Width - layout.lblResults.Left - 30);

  layout.txtNotePad.Width = plotter.Width;

  state.sngPlotterTwipW = plotter.Width;
  state.sngPlotterTwipH = plotter.Height;
  state.lngPlotterPixW = static_cast<std::int32_t>(RoundEven(plotter.Width / kTwipsPerPixel));
  state.lngPlotterPixH = static_cast<std::int32_t>(RoundEven(plotter.Height / kTwipsPerPixel));
  return true;
}

} // namespace tessaly::scaler
