/*
 * Replays the writes a reading recorded, in their order, so a later write to the same box or cell
 * replaces an earlier one, and derives the use flags from the rows.
 */
#include "scenario/files/read_outcome_table.h"

#include "common/text_basics.h"

namespace tessaly {

namespace {
constexpr int kTableRows = 150;
}

std::string BoxTextOf(const DatReadOutcome& outcome, Box box) {
  std::string text;
  for (const BoxWrite& write : outcome.boxes)
    if (write.box == box)
      text = write.text;
  return text;
}

std::vector<ScatGridRow> TableRowsOf(const DatReadOutcome& outcome) {
  std::vector<ScatGridRow> rows(kTableRows);
  for (const GridCellWrite& cell : outcome.cells) {
    if (cell.row < 1 || cell.row > kTableRows)
      continue;
    ScatGridRow& row = rows[static_cast<std::size_t>(cell.row - 1)];
    // The array follows the grid's column numbers, 1 for Use to 8 for Angle, so its order must not
    // change.
    std::string* const columns[] = {&row.Use,     &row.Kind,    &row.Name, &row.Description,
                                    &row.Offset1, &row.Offset2, &row.Z,    &row.Angle};
    if (cell.col >= 1 && cell.col <= 8)
      *columns[cell.col - 1] = cell.text;
  }
  return rows;
}

std::vector<uint8_t> UseFlagsOf(const std::vector<ScatGridRow>& rows) {
  // Element 0 stays 0, so flags count from 1 like table rows: rows[0] sets use[1].
  std::vector<uint8_t> use(rows.size() + 1, 0);
  for (std::size_t r = 0; r < rows.size() && !TrimBlanks(rows[r].Name).empty(); ++r)
    use[r + 1] = UpperCase1252(TrimBlanks(rows[r].Use)) == "X" ? 1 : 0;
  return use;
}

} // namespace tessaly
