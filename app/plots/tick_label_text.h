// The text of an axis tick: the value rounded to two decimals, halves to the even
// neighbour, in the locale's number form.
#pragma once

#include <string>

namespace tessaly {

std::string TickLabelText(double value);

} // namespace tessaly
