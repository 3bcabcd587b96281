#include "plots/tick_label_text.h"

#include <algorithm>
#include <cfenv>
#include <cmath>

#include "common/number_text.h"

namespace tessaly {
namespace {

constexpr int kDecimals = 2;
// Beyond this a float tick value has no more digits to show.
constexpr int kMostDecimals = 7;

std::string RoundedText(double value, int decimals) {
  const double scale = std::pow(10.0, decimals);
  const int mode = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double rounded = std::nearbyint(value * scale) / scale;
  std::fesetround(mode);
  return WriteGeneralNumber(rounded == 0 ? 0 : rounded); // no "-0" at the origin
}

} // namespace

std::string TickLabelText(double value) { return RoundedText(value, kDecimals); }

std::string TickLabelText(double value, double increment) {
  const double step = std::fabs(increment);
  int decimals = kDecimals;
  if (step > 0 && std::isfinite(step))
    decimals =
        std::clamp(static_cast<int>(std::ceil(-std::log10(step) - 1e-9)), kDecimals, kMostDecimals);
  return RoundedText(value, decimals);
}

} // namespace tessaly
