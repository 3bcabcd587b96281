// The cells of one row of the VOR and TACAN segment grid: the flight-type word in column 0,
// then start radial, start range, start altitude, end radial, end range, end altitude and
// step. What a committed cell implies for the rest of its row, and the unit tooltip.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tessaly {

using VorSegmentRow = std::array<std::string, 8>; // Windows-1252 cell texts

// Column titles without their unit, for messages.
inline constexpr const char* kSegmentColumnNames[8] = {"Flight Type", "Start Radial", "Start Range",
                                                       "Start Alt.",  "End Radial",   "End Range",
                                                       "End Alt.",    "Step Size"};

// The type code of a type word by its first two letters in any case ("OR" 1, "RA" 2,
// "RN" 3, "FI" 4); 0 for an empty or unknown word.
uint8_t SegmentTypeOfWord(std::string_view word);

// A value cell as a number in the locale's form. A degree entry keeps a trailing
// apostrophe ("45.5'"): it reads as the number in front of it.
std::optional<double> SegmentCellNumber(std::string_view cell);

// The row rules after `column` was committed: an orbit keeps its range and altitude, a
// radial its radial, a fix turns a full circle at its start range and altitude with a
// step of 10 degrees.
void LinkSegmentCells(VorSegmentRow& row, int column);

// The unit tooltip of a cell: its value in ft, m, nmi and km; an empty text where there is
// nothing to convert; nothing where the tooltip stays as it is (a step in degrees, a cell
// that is no number). `km` for a kilometre display.
std::optional<std::string> SegmentCellTip(const VorSegmentRow& row, int column, bool km);

} // namespace tessaly
