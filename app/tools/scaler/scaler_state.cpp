/*
 * Keeps the rules over the scaler's state: which editor layout receives pulled rows, what an
 * opening resets, how the drop panels displace each other, and how points convert between picture
 * and drawing. Both conversions first get the drawing units per pixel from the typed length and
 * the stored scale line, then work with a distance and an angle around the stored origin. They
 * overwrite the point they are given, so a caller has to check x for kNoScale before using either
 * value.
 */
#include "tools/scaler/scaler_state.h"

#include <cmath>

#include "common/geometry.h"
#include "common/text_basics.h"
#include "services/message_codes.h"
#include "tools/scaler/measure_report.h"

namespace tessaly::scaler {

namespace {

constexpr double kDegPerRad = 57.29577951308238;
constexpr double kRadPerDeg = 0.017453292519943278;
constexpr int kPanelUp = -540;
constexpr int kPanelDown = 0;
constexpr int kButtonsBelowPanel = 540;

// Drawing units per picture pixel; false when the typed length or the scale is unusable.
bool UnitsPerPixel(const DimensionScalerState& state, std::string_view feetText, float& k) {
  // The namespace has to be written out: the bare name would find this three-argument function and
  // hide the one wanted here.
  const std::optional<float> units = scaler::UnitsPerPixel(feetText, state.sngScalePixels);
  if (units)
    k = *units;
  return units.has_value();
}

// Drops the panel when it is up, pulls it up when it is down; true when it came down.
bool Toggle(int& panelTop, int& buttonsTop) {
  // The button frame's Top alone tells whether the panel is down; both values must change together
  // or the two would disagree.
  if (buttonsTop != 0) {
    buttonsTop = 0;
    panelTop = kPanelUp;
    return false;
  }
  buttonsTop = kButtonsBelowPanel;
  panelTop = kPanelDown;
  return true;
}

} // namespace

std::uint8_t PullTargetFor(std::string_view editorTitle) {
  const std::string title = UpperCase1252(editorTitle);
  // "CREATE VOR PLATE" does not match here, because VOR stands between the two words; it falls
  // through to the third test.
  if (title.find("CREATE PLATE") != std::string::npos)
    return 1;
  if (title.find("ILS WIRE") != std::string::npos)
    return 2;
  if (title.find("VOR PLATE") != std::string::npos)
    return 3;
  if (title.find("VOR WIRE") != std::string::npos)
    return 4;
  return 0;
}

void ResetForLoad(DimensionScalerState& state, std::string_view mailbox,
                  std::string_view editorTitle, bool editorVisible) {
  state.sngZoom = 1;
  state.sngViewX = 0;
  state.sngViewY = 0;
  state.bytScaleStep = 0;
  state.bytCircleStep = 0;
  state.bytOriginLock = 0;
  state.bytGSMode = 0;
  // The layout record outlives the window: clearing it makes the first Resize paint.
  state.lngLastHeight = 0;
  state.lngLastWidth = 0;
  state.bytPullTarget =
      mailbox == cmdPullScatFromImage && editorVisible ? PullTargetFor(editorTitle) : 0;
}

const char* ScaleUnitCaption(std::uint8_t bytDistUnits) {
  return bytDistUnits == 0 ? "ft =" : "m =";
}

void ToggleFilePanel(DropPanels& panels) {
  // Only a panel coming down can clash with Scale, so raising one leaves Scale alone. As Scale is
  // known to be down, toggling it can only raise it.
  if (Toggle(panels.fraFileTop, panels.fraFileDropTop) && panels.ScaleDown())
    Toggle(panels.fraScaleTop, panels.fraScaleDropTop);
}

void ToggleAxesPanel(DropPanels& panels) {
  if (Toggle(panels.fraAxesTop, panels.fraAxesDropTop) && panels.ScaleDown())
    Toggle(panels.fraScaleTop, panels.fraScaleDropTop);
}

void ToggleScalePanel(DropPanels& panels) {
  if (Toggle(panels.fraScaleTop, panels.fraScaleDropTop) && panels.FileDown())
    Toggle(panels.fraFileTop, panels.fraFileDropTop);
}

void ImageToWorld(const DimensionScalerState& state, std::string_view feetText, float& x,
                  float& y) {
  float k = 0;
  if (!UnitsPerPixel(state, feetText, k)) {
    x = kNoScale;
    return;
  }
  const float dx = x - state.sngOriginX;
  const float dy = y - state.sngOriginY;
  // Beta runs clockwise from the drawing's y axis. With no axis turn, a point 100 pixels right of
  // the origin has beta 90; at 0.1 units per pixel d is 10, giving x 10 and y 0.
  double beta = 180.0 - kDegPerRad * AngleOfDelta(dy, dx) - state.sngAxisAngle;
  if (beta < 0)
    beta += 360.0;
  const float d = k * static_cast<float>(
                          std::sqrt(static_cast<double>(dx) * dx + static_cast<double>(dy) * dy));
  y = static_cast<float>(d * std::cos(beta * kRadPerDeg));
  x = static_cast<float>(d * std::sin(beta * kRadPerDeg));
}

void WorldToImage(const DimensionScalerState& state, std::string_view feetText, float& x,
                  float& y) {
  float k = 0;
  if (!UnitsPerPixel(state, feetText, k)) {
    x = kNoScale;
    return;
  }
  // Both r and lambda are taken from x and y before these are overwritten below. Dividing by k
  // turns drawing units into pixels.
  const float r =
      static_cast<float>(std::sqrt(static_cast<double>(x) * x + static_cast<double>(y) * y)) / k;
  // The drawing point (10, 0) gives lambda 180 without an axis turn, and the minus before the
  // cosine then puts it r pixels right of the origin.
  const double lambda = 180.0 - kDegPerRad * AngleOfDelta(x, y) + state.sngAxisAngle;
  x = static_cast<float>(-r * std::cos(lambda * kRadPerDeg) + state.sngOriginX);
  y = static_cast<float>(-r * std::sin(lambda * kRadPerDeg) + state.sngOriginY);
}

} // namespace tessaly::scaler
