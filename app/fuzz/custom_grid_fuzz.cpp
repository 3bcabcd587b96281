// libFuzzer target: a custom iteration grid (.sci) loaded into the case table of the
// Scatterer Iteration dialog, saved and loaded again. Besides the sanitizers' findings it
// aborts when a table that the save allows loads back with other parameters or cells, or
// when saving it again changes the file. The first byte chooses the decimal comma (bit 0)
// and metres as the display unit (bit 1).
#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <utility>

#include "common/locale_seam.h"
#include "fuzz/fuzz_support.h"
#include "studies/custom_grid.h"
#include "studies/custom_grid_file.h"

namespace tessaly {
namespace {

using fuzzing::Finding;

// The dialog's case table: text cells, absent cells read empty.
struct Table {
  std::map<std::pair<int, int>, std::string> text;
  GridCellAccess Cells() {
    return {[this](int row, int col) {
              const auto it = text.find({row, col});
              return it == text.end() ? std::string() : it->second;
            },
            [this](int row, int col, const std::string& value) {
              text[{row, col}] = value;
            }};
  }
};

// What the dialog's Load puts into its table: the checked parameters' headers, then each
// parameter's cells in its column.
Table Loaded(const CustomGridFile& file) {
  Table table;
  const GridCellAccess cells = table.Cells();
  const std::array<std::string, 7> headers = GridHeaders(file.checked);
  for (int column = 1; column <= 7; ++column)
    cells.write(0, column, headers[static_cast<std::size_t>(column - 1)]);
  WriteCustomGridRows(file, cells);
  return table;
}

} // namespace
} // namespace tessaly

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace tessaly;
  if (size < 1 || size > 64 * 1024)
    return 0;
  ScopedNumericLocale locale(data[0] & 1 ? ScopedNumericLocale::Comma()
                                         : ScopedNumericLocale::Point());
  const double feet = data[0] & 2 ? 3.28083989501 : 1;
  const CustomGridFile first = ParseCustomGridFile(fuzzing::AsText(data + 1, size - 1), feet);
  if (!first.refusal.empty())
    return 0;
  Table table = Loaded(first);
  const CustomGridFileText saved = ComposeCustomGridFile(table.Cells(), feet);
  if (!saved.refusal.empty())
    Finding("custom_grid", "a table just loaded cannot be saved: " + saved.refusal);
  const CustomGridFile second = ParseCustomGridFile(saved.bytes, feet);
  if (!second.refusal.empty())
    Finding("custom_grid", "the saved grid does not load: " + second.refusal, saved.bytes);
  if (second.checked != first.checked)
    Finding("custom_grid", "the saved grid names other parameters", saved.bytes);
  // A header without a case saves no row; every row the table held comes back.
  const bool any_column =
      std::find(first.checked.begin(), first.checked.end(), true) != first.checked.end();
  if (any_column && second.rows.size() != first.rows.size())
    Finding("custom_grid",
            "the saved grid holds " + std::to_string(second.rows.size()) + " rows, not " +
                std::to_string(first.rows.size()),
            saved.bytes);
  for (std::size_t row = 0; any_column && row < first.rows.size(); ++row)
    for (std::size_t k = 0; k < 7; ++k)
      if (first.checked[k] && second.rows[row][k] != first.rows[row][k])
        Finding("custom_grid",
                "row " + std::to_string(row + 1) + " reads back \"" + second.rows[row][k] +
                    "\" for \"" + first.rows[row][k] + "\"",
                saved.bytes);
  Table again = Loaded(second);
  if (ComposeCustomGridFile(again.Cells(), feet).bytes != saved.bytes)
    Finding("custom_grid", "saving the grid again changes it", saved.bytes);
  return 0;
}
