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
// cell is empty. Check the table with FirstCellThatCannotBeWritten first.
std::vector<std::string> ComposeOlderWireFile(std::string_view name, std::string_view description,
                                              const std::vector<OlderWireRow>& rows);

// A text of the table or of the header boxes that the file cannot hold so that it reads
// back as it stands. Row from 1 (0 for the header boxes), the column's caption ("Units",
// "X1" .. "Radius", "Comment"; "File" or "Desc." for the header), the text, and why.
struct UnwritableWireCell {
  int row = 0;
  std::string column;
  std::string text;
  std::string problem;
};
// The first such text: a unit other than ft, m, in and wvl; an empty Units cell in a row that
// holds anything or above a row that does (the file ends at the first empty Units cell); a
// value that is no number in the locale's form or holds a blank; a line break anywhere; a
// name holding the extension ".WSC" that the reader looks for.
std::optional<UnwritableWireCell>
FirstCellThatCannotBeWritten(std::string_view name, std::string_view description,
                             const std::vector<OlderWireRow>& rows);

struct OlderWireFileContent {
  bool is_card_file = false; // the first line begins with "CM"
  std::string name;
  std::string description;
  std::vector<OlderWireRow> rows; // at most kOlderWireRows
  int wires_left_out = 0;         // wires after the table's last row
  bool ends_inside_group = false; // a last wire cut short, not read
  // Rows (from 1) whose unit line holds no unit letter: their Units cells are empty.
  std::vector<int> rows_without_unit;
};

// Reads the lines of a wire file. Values come back "####0.00", the radius "0.0000"; a
// field that is missing or no number leaves its cell empty. A unit line whose first item is
// no letter (blank, or a number as the sign code) gives an empty Units cell; another letter
// is copied as read.
OlderWireFileContent ReadOlderWireFile(const std::vector<std::string>& lines);

} // namespace tessaly
