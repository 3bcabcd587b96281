/*
 * Turns the case table into comma-separated text and back, with lengths in feet in the text and in
 * the display unit in the grid. Composing reads the headers in row 0, then the rows below them,
 * and yields either the bytes or a refusal. Parsing maps each header field to a parameter index
 * and files the values under that index, so the order of the text's columns does not matter. The
 * parsed rows reach the grid in a separate step, which needs the grid's headers in place first.
 */
#include "studies/custom_grid_file.h"

#include "common/number_helpers.h"
#include "common/number_text.h"
#include "common/text_basics.h"
#include "common/text_lines.h"
#include "studies/custom_grid.h"
#include "studies/iteration_setup.h"

namespace tessaly {
namespace {

// Gives one field more than there are commas, so "a,,b" is three fields and an empty line is one
// empty field. A closing comma leaves `start` at the line's end, where `substr` still yields an
// empty last field.
std::vector<std::string> SplitComma(const std::string& line) {
  std::vector<std::string> fields;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = line.find(',', start);
    fields.push_back(
        line.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
    if (comma == std::string::npos)
      return fields;
    start = comma + 1;
  }
}

// Lengths and the rotation scale by the feet-per-unit factor, as the format has them.
bool Scales(const std::string& header) {
  const std::string trimmed = TrimBlanks(header);
  // Only the first letter counts: "ZRot" scales although it is a rotation, "AScat" does not.
  return !trimmed.empty() && (trimmed[0] == 'X' || trimmed[0] == 'Y' || trimmed[0] == 'Z' ||
                              trimmed[0] == 'x' || trimmed[0] == 'y' || trimmed[0] == 'z');
}

} // namespace

CustomGridFileText ComposeCustomGridFile(const GridCellAccess& cells, double feet_per_unit) {
  CustomGridFileText file;
  int columns = 0;
  std::string header;
  // The number of names found also serves as the last column read below, so the named headers must
  // stand side by side from column 1.
  for (int column = 1; column < kCustomGridCols; ++column) {
    const std::string name = TrimBlanks(cells.read(0, column));
    if (name.empty())
      continue;
    header.append(columns == 0 ? "" : ",").append(name);
    ++columns;
  }
  file.bytes = header + "\r\n";
  // Without the test on `columns` a table with no header would count each row as complete and add
  // blank lines down to the last row.
  for (int row = 1; columns > 0 && row <= kCustomGridLastRow; ++row) {
    std::string line;
    bool complete = true;
    for (int column = 1; column <= columns; ++column)
      complete = complete && !TrimBlanks(cells.read(row, column)).empty();
    if (!complete)
      break;
    for (int column = 1; column <= columns; ++column) {
      const std::string text = cells.read(row, column);
      const std::optional<float> value = GridNumber(text);
      if (!value) {
        file.refusal = NotANumberText(text, "row " + std::to_string(row) + ", column \"" +
                                                TrimBlanks(cells.read(0, column)) + "\"");
        // The rows composed so far are dropped, so a refusal never comes with half a file.
        file.bytes.clear();
        return file;
      }
      double written = *value;
      if (Scales(cells.read(0, column)))
        written *= feet_per_unit;
      line.append(column == 1 ? "" : ",").append(FormatPointPattern(written, "#####0.00"));
    }
    file.bytes.append(line).append("\r\n");
  }
  return file;
}

CustomGridFile ParseCustomGridFile(const std::string& bytes, double feet_per_unit) {
  CustomGridFile file;
  const std::vector<std::string> lines = SplitTextLines(bytes);
  if (lines.empty()) {
    file.refusal = "The file is empty: it names no grid column.";
    return file;
  }
  // One entry per header field, empty where the name is no parameter; the field still counts when
  // line lengths are checked.
  std::vector<std::optional<int>> parameters;
  for (const std::string& field : SplitComma(lines[0])) {
    parameters.push_back(ParameterOfHeader(field));
    if (parameters.back())
      file.checked[static_cast<std::size_t>(*parameters.back())] = true;
  }
  const std::size_t count = parameters.size();
  // A file written under a comma locale before numbers kept a point: "32,81,10,00" holds two
  // values; each pair of fields is one number.
  const bool comma_locale = DecimalSymbol() == ",";
  for (std::size_t k = 1; k < lines.size(); ++k) {
    const int row = static_cast<int>(k);
    if (row > kCustomGridLastRow) {
      file.refusal = "The file holds more than " + std::to_string(kCustomGridLastRow) +
                     " cases; the grid has no room for them.";
      file.rows.clear();
      return file;
    }
    std::vector<std::string> fields = SplitComma(lines[k]);
    // Tried only when the plain count fails, so a line written with points is never paired up.
    if (fields.size() != count && comma_locale && fields.size() == 2 * count) {
      std::vector<std::string> joined;
      for (std::size_t j = 0; j < count; ++j)
        joined.push_back(fields[2 * j] + "," + fields[2 * j + 1]);
      fields = joined;
    }
    if (fields.size() != count) {
      file.refusal = "Line " + std::to_string(row + 1) + " has " + std::to_string(fields.size()) +
                     " fields where the header names " + std::to_string(count) + ".";
      file.rows.clear();
      return file;
    }
    std::array<std::string, 7> cells;
    for (std::size_t j = 0; j < count; ++j) {
      if (!parameters[j])
        continue; // a header naming no parameter has no column
      const std::optional<double> value = RangeBoxNumber(fields[j]);
      if (!value) {
        file.refusal = NotANumberText(fields[j], "line " + std::to_string(row + 1) + ", field " +
                                                     std::to_string(j + 1));
        file.rows.clear();
        return file;
      }
      const std::size_t p = static_cast<std::size_t>(*parameters[j]);
      // Undoes the scaling: 32.81 ft at 3.280839895 ft per unit is 10.0005, shown as 10.00. The
      // factor must not be zero.
      const double factor = kGridParameters[p].angle ? 1.0 : 1.0 / feet_per_unit;
      cells[p] = FormatSingleWithPattern(static_cast<float>(*value * factor), "######0.00");
    }
    file.rows.push_back(cells);
  }
  return file;
}

void WriteCustomGridRows(const CustomGridFile& file, const GridCellAccess& cells) {
  // Goes by parameter, not by file column. A parameter that has a grid column but is not in the
  // file gets empty text in these rows, and rows below the file's last are left as they were.
  for (std::size_t k = 0; k < kGridParameters.size(); ++k) {
    const std::optional<int> column = ColumnOfParameter(cells, static_cast<int>(k));
    if (!column)
      continue;
    for (std::size_t row = 0; row < file.rows.size(); ++row)
      cells.write(static_cast<int>(row) + 1, *column, file.rows[row][k]);
  }
}

} // namespace tessaly
