// The dimension scaler's state: what the window keeps between picks, zooms and openings,
// and the plain rules over it (pull target, status lights, drop panels, the conversion
// between picture pixels and drawing coordinates). The window owns one instance for the
// program's life, so closing it keeps the scale, the axes, the view and the picture.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly::scaler {

// Status light colours (&H00BBGGRR).
inline constexpr std::uint32_t kLightRed = 255;
inline constexpr std::uint32_t kLightYellow = 65535;
inline constexpr std::uint32_t kLightGreen = 65280;

// The conversions' answer when no usable scale is set.
inline constexpr float kNoScale = 999999.0f;

// bytPickFlags bits.
inline constexpr std::uint8_t kPickDragStarted = 1;
inline constexpr std::uint8_t kPickAxesRubberBand = 2;
inline constexpr std::uint8_t kPickMeasureOpen = 4;

struct DimensionScalerState {
  std::uint8_t bytPickFlags = 0;
  std::uint8_t bytScaleStep = 0; // 0 none, 1 and 2 picking, 4 set
  std::uint8_t bytAxesStep = 0;  // 0 none, 1 and 2 picking, 3 set
  std::uint8_t bytPullTarget = 0;
  std::uint8_t bytOriginLock = 0;
  std::uint8_t bytGSMode = 0;
  std::uint8_t bytCircleStep = 0;
  std::uint8_t bytCursorMode = 0;
  std::uint8_t bytCoordEntry = 0;

  float sngScaleX1 = 0, sngScaleY1 = 0, sngScaleX2 = 0, sngScaleY2 = 0;
  float sngScalePixels = 0; // the scale line's length in picture pixels; 0 until set
  float sngOriginX = 0, sngOriginY = 0;
  float sngAxisX = 0, sngAxisY = 0;
  float sngAxisAngle = 0;
  float sngOriginScrX = 0, sngOriginScrY = 0, sngAxisScrX = 0, sngAxisScrY = 0;
  float sngAxisEndX[5] = {}; // 1 to 4
  float sngAxisEndY[5] = {};
  float sngDistX1 = 0, sngDistY1 = 0, sngDistX2 = 0, sngDistY2 = 0;
  float sngAnchorX = 0, sngAnchorY = 0;
  float sngDistPixels = 0;  // the last measurement's length in picture pixels
  float sngCircleX[4] = {}; // 1 to 3
  float sngCircleY[4] = {};
  float sngMouseX = 0, sngMouseY = 0;
  float sngLastPickX = 0, sngLastPickY = 0;
  float sngDownX = 0, sngDownY = 0, sngDragX = 0, sngDragY = 0;
  float sngPanViewX = 0, sngPanViewY = 0, sngZoomCentreX = 0, sngZoomCentreY = 0;

  // The view and its one-step memory; a memory zoom of 0 holds no view yet.
  float sngViewX = 0, sngViewY = 0, sngZoom = 1;
  float sngPrevViewX = 0, sngPrevViewY = 0, sngPrevZoom = 0;
  std::int32_t lngViewWidth = 0, lngViewHeight = 0;
  float sngAspect = 1;

  std::int32_t lngLastHeight = 0, lngLastWidth = 0;      // twips
  std::int32_t lngCaptionHeight = 0, lngBorderWidth = 0; // pixels
  std::int32_t lngPlotterPixW = 0, lngPlotterPixH = 0;
  float sngPlotterTwipW = 0, sngPlotterTwipH = 0;

  std::string strPicturePath;

  // Reference lines drawn into the picture: element 0 unused, dblRefCount elements after it.
  std::vector<float> sngRefX1{0}, sngRefY1{0}, sngRefX2{0}, sngRefY2{0};
  double dblRefCount = 0;
};

// The window's load: zoom 1 at origin (0, 0), scale step, circle step, origin lock and GS
// mode off; the pull target from the mailbox text and the editor. Pull needs the editor on
// the screen as well, so a word left in the mailbox never writes into a closed editor.
void ResetForLoad(DimensionScalerState& state, std::string_view mailbox,
                  std::string_view editorTitle, bool editorVisible);

// 1 ILS plate, 2 ILS wire, 3 VOR plate, 4 VOR wire, 0 for any other editor layout.
std::uint8_t PullTargetFor(std::string_view editorTitle);

// "ft =" for feet, "m =" for every other distance unit.
const char* ScaleUnitCaption(std::uint8_t bytDistUnits);

// The three drop panels by their Top in twips: a panel is down at 0 and up at -540, its
// button frame then at 540 and 0.
struct DropPanels {
  int fraFileTop = -540, fraFileDropTop = 0;
  int fraScaleTop = -540, fraScaleDropTop = 0;
  int fraAxesTop = -540, fraAxesDropTop = 0;

  bool FileDown() const { return fraFileDropTop != 0; }
  bool ScaleDown() const { return fraScaleDropTop != 0; }
  bool AxesDown() const { return fraAxesDropTop != 0; }
};

// The Scale panel never stays down together with another; File and Axes may.
void ToggleFilePanel(DropPanels& panels);
void ToggleScalePanel(DropPanels& panels);
void ToggleAxesPanel(DropPanels& panels);

// The picture point (x, y) becomes its drawing coordinates, and back. `feetText` is the
// known length as typed; a length that is no number, or no scale, puts kNoScale into x.
void ImageToWorld(const DimensionScalerState& state, std::string_view feetText, float& x, float& y);
void WorldToImage(const DimensionScalerState& state, std::string_view feetText, float& x, float& y);

} // namespace tessaly::scaler
