// The drawing parameter file (.dpr) beside a picture: the scale, origin and axes, view, last
// measurement and reference lines of the dimension scaler, so a picture measured once opens
// ready to measure again. Numbers are written with a point whatever the locale, so a comma
// can never split a number into two fields; a file is applied only once read whole.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tools/scaler/scaler_state.h"

namespace tessaly::scaler {

// What the file keeps of the window's controls besides the state.
struct DprControls {
  int axesOption = 0;   // 1 "-X Axis", 2 "+Y Axis", 3 "-Y Axis", otherwise 0
  std::string feetText; // the scale length as typed
  float feet = 1;       // the scale length read back
  std::uint32_t axesColour = kLightRed;
  std::uint32_t scaleColour = kLightRed;
};

// The picture's folder, "/", its file name cut at the first dot, ".dpr"; empty without a
// picture.
std::string DprFileName(std::string_view picturePath);

// The file's lines (without line ends).
std::vector<std::string> DprLines(const DimensionScalerState& state, const DprControls& controls);

struct DprContent {
  DimensionScalerState state; // the current state with the file's values in place
  DprControls controls;
  bool hasRefLineCount = false; // the file has line 25: reference lines and markers are reset
};

// Reads the lines over a copy of `current`; nothing when any line or field is missing or not
// a number, a byte field is above 255, a colour is not within 0 to 0xFFFFFF, or a size or the
// set scale's length is beyond a whole number.
std::optional<DprContent> ReadDprLines(const std::vector<std::string>& lines,
                                       const DimensionScalerState& current);

} // namespace tessaly::scaler
