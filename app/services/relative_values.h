// The relative distances that the message dialog answers for "Enter Relative Distances"
// and its neighbours: each box's value written "#######0.00#" in the locale's form, "0"
// for an empty box, the three joined by one character. Under a decimal-comma locale with
// "," as the join the answer "1,50,0,2,00" still holds exactly one reading, because a
// written value always carries its separator and two or three decimals while an empty
// box is the bare "0". The critical-area plotter writes its answer with a point whatever
// the locale; each value is read with a point or the locale's separator.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace tessaly {

// The text one box contributes to the answer; nothing stands for an empty box.
std::string WriteRelativeValue(std::optional<double> value);

// The three values of an answer joined by `join`; nothing when the text is not three
// values as the dialog writes them (an empty answer, the bare request code, a damaged
// text).
std::optional<std::array<double, 3>> ReadRelativeValues(std::string_view answer, char join);

} // namespace tessaly
