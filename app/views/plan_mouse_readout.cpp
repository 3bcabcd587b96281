/*
 * Formats the pointer's position for the cursor label. Each branch prepares two texts and a
 * separator, and a shared ending joins them in parentheses.
 */
#include "views/plan_mouse_readout.h"

#include <cmath>

#include "common/geometry.h"
#include "common/number_text.h"

namespace tessaly {

namespace {

constexpr double kDegreesPerRadian = 57.29577951308238;
constexpr uint8_t kNauticalMiles = 2;
// One to three decimals, no digit before the point below 1 (".5").
constexpr const char* kFractionPattern = "####.0##";
constexpr const char* kWholePattern = "######0";

} // namespace

std::string CursorReadout(double x, double y, int shift, uint8_t dist_units) {
  std::string first, second;
  char separator = ':';
  // An equality, not a bit test: Ctrl together with Shift or Alt falls through to plain
  // coordinates.
  if (shift == kCtrlKey) {
    first = FormatWithPattern(std::sqrt(x * x + y * y), kFractionPattern);
    // With y passed first the angle runs clockwise from +y, so (1000, 0) gives 90.
    second = FormatWithPattern(AngleOfDelta(y, x) * kDegreesPerRadian, kFractionPattern);
    separator = '<';
  } else {
    const char* pattern = dist_units == kNauticalMiles ? kFractionPattern : kWholePattern;
    first = FormatWithPattern(x, pattern);
    second = FormatWithPattern(y, pattern);
  }
  std::string shown = "(";
  shown.append(first).append(1, separator).append(second).append(1, ')');
  return shown;
}

} // namespace tessaly
