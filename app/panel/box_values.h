// A number read back from a panel box. The panel shows the records rounded to a few
// decimals; reading the box back as it stands would round the record to what the box
// shows (1.697736 m becomes 1.70 m) on every save, run and computation. A box whose text
// is still the held value, rounded to the decimals the text shows, gives the held value
// back whole; a box the user typed another number into gives that number.
#pragma once

#include <optional>
#include <string>

namespace tessaly {

// The held value when `text` shows it rounded to the text's own decimals, one or more (the
// user did not change it), else the number the text holds in the user's locale; nothing
// when the text is empty or no number. A whole number is always taken as typed.
std::optional<double> KeptOrTypedNumber(const std::string& text, double held);

} // namespace tessaly
