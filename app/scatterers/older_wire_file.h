// The older wire editor's own wire file: an ILS card file whose every wire keeps the unit
// it was typed in (a letter on its second line) and its seven values in table order X1,
// Y1, Z1, X2, Y2, Z2, Radius, as the cells hold them. Files of the main editor put the
// values in another order, so the two are not interchangeable.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tessaly {

inline constexpr int kOlderWireRows = 30;

// One row of the table as texts: the Units cell, X1 .. Radius, the Comment.
struct OlderWireRow {
  std::string units;
  std::array<std::string, 7> values;
  std::string comment;
};

// The lines of the file (without line ends) for the rows up to the first one whose Units
// cell is empty.
std::vector<std::string> ComposeOlderWireFile(std::string_view name, std::string_view description,
                                              const std::vector<OlderWireRow>& rows);

// The first cell among the rows to be written whose value is no number in the locale's
// form: a reader could not take the file. Row from 1, column index into `values`.
struct BadWireCell {
  int row = 0;
  int value_index = 0;
  std::string text;
};
std::optional<BadWireCell> FirstValueThatIsNoNumber(const std::vector<OlderWireRow>& rows);

struct OlderWireFileContent {
  bool is_card_file = false; // the first line begins with "CM"
  std::string name;
  std::string description;
  std::vector<OlderWireRow> rows; // at most kOlderWireRows
  int wires_left_out = 0;         // wires after the table's last row
  bool ends_inside_group = false; // a last wire cut short, not read
};

// Reads the lines of a wire file. Values come back "####0.00", the radius "0.0000"; a
// field that is missing or no number leaves its cell empty.
OlderWireFileContent ReadOlderWireFile(const std::vector<std::string>& lines);

} // namespace tessaly
