// The text of an axis tick: the value rounded to two decimals, halves to the even
// neighbour, in the locale's number form.
#pragma once

#include <string>

namespace tessaly {

std::string TickLabelText(double value);

// The same for a tick of an axis whose ticks lie `increment` apart: ticks closer than a
// hundredth (a deviation in DDM) get the decimals that tell them apart.
std::string TickLabelText(double value, double increment);

} // namespace tessaly
