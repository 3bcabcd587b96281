#include "plots/tick_label_text.h"

#include <cfenv>
#include <cmath>

#include "common/number_text.h"

namespace tessaly {

std::string TickLabelText(double value) {
  const int mode = std::fegetround();
  std::fesetround(FE_TONEAREST);
  const double rounded = std::nearbyint(value * 100) / 100;
  std::fesetround(mode);
  return WriteGeneralNumber(rounded == 0 ? 0 : rounded); // no "-0" at the origin
}

} // namespace tessaly
