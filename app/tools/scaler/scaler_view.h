// The dimension scaler's view arithmetic: which picture rectangle the picture box shows,
// the conversion between box pixels and picture pixels, the three zoom commands with their
// one-step memory, and the window layout in twips.
#pragma once

#include <cstdint>

#include "tools/scaler/scaler_state.h"

namespace tessaly::scaler {

// The inner size of the picture box in pixels.
struct PlotterSize {
  float ScaleWidth = 0;
  float ScaleHeight = 0;
};

// Nearest whole number, halves to even, in single precision.
float RoundEven(float value);

// The picture rectangle the next repaint shows; 0 x 0 without a picture.
void UpdateViewSize(DimensionScalerState& state, PlotterSize box, std::int32_t pictureWidth);

// Box point to picture point; snap 1 moves in whole picture pixels from the view origin.
// On an empty view the point comes back unchanged.
void ScreenToImage(const DimensionScalerState& state, PlotterSize box, float x, float y,
                   float& imgX, float& imgY, std::uint8_t snap);
void ImageToScreen(const DimensionScalerState& state, PlotterSize box, float imgX, float imgY,
                   float& x, float& y);

// Each command stores the current view in the memory and answers whether the view changed
// (the caller then repaints). Without a picture only the memory changes.
bool ZoomExtents(DimensionScalerState& state, PlotterSize box, std::int32_t pictureWidth,
                 std::int32_t pictureHeight);
bool ZoomOneToOne(DimensionScalerState& state, std::int32_t pictureWidth,
                  std::int32_t pictureHeight);
// Exchanges the view and the memory; an empty memory (zoom 0) changes nothing.
bool ZoomPrevious(DimensionScalerState& state);

// Places of the window's controls in twips, and the window's own size after the minimum.
struct TwipRect {
  float Left = 0, Top = 0, Width = 0, Height = 0;
};

struct ScalerLayout {
  std::int32_t WindowWidth = 0, WindowHeight = 0;
  TwipRect Plotter, lblStatus, lblHelp, fraResults, lblResults, txtNotePad;
};

// What the layout keeps from the design: the Axes drop frame, the row of the three mode
// images at the left of the results frame, and the height of the status line.
struct ScalerDesign {
  float fraAxesDropLeft = 0, fraAxesDropWidth = 0;
  float modeImagesLeft = 0, modeImagesWidth = 0;
  float lblStatusHeight = 0;
};

inline constexpr std::int32_t kMinWindowWidth = 4000;
inline constexpr std::int32_t kMinWindowHeight = 1500;
inline constexpr int kTwipsPerPixel = 15;

// The Resize layout for an outer window size in twips; false when nothing is to be done
// (minimized, or the size of the last layout). Records the size laid out in the state.
bool LayoutScaler(DimensionScalerState& state, std::int32_t windowWidth, std::int32_t windowHeight,
                  bool minimized, const ScalerDesign& design, ScalerLayout& layout);

} // namespace tessaly::scaler
