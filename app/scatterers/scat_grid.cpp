/*
 * Prepares the scatterer table for a navaid kind and reads it back through a pair of cell
 * callbacks, so the counting and flag rules work on texts and not on the widget. The grid holds
 * all the state. Both ways of setting it up take their column layout from ScatGridFormat, and
 * clearing ends by numbering again the rows it has just emptied.
 */
#include "scatterers/scat_grid.h"

#include <optional>

#include <QLabel>

#include "common/number_text.h"
#include "platform/flex_grid.h"
#include "scatterers/scat_grid_layout.h"
#include "scatterers/scatterer_row.h"

namespace tessaly {
namespace {

constexpr int kScatGridRows = 151;
constexpr int kScatGridCols = 9;

} // namespace

GridCellAccess CellsOf(platform::FlexGrid& grid) {
  // The callbacks keep a reference to the grid, so they must not be used after it is gone.
  return {
      [&grid](int row, int col) { return grid.TextMatrix(row, col); },
      [&grid](int row, int col, const std::string& text) { grid.SetTextMatrix(row, col, text); }};
}

void SetScatGridHeader(platform::FlexGrid& grid, uint8_t navaid_type) {
  const std::optional<std::string> format = ScatGridFormat(navaid_type, ScatGridFormatUse::Header);
  if (!format)
    return;
  grid.SetRows(kScatGridRows);
  grid.SetCols(kScatGridCols);
  grid.ApplyFormatString(*format);
  grid.SetFixedCols(1);
  grid.SetCurrentCell(1, 1);
}

void ClearScatGrid(platform::FlexGrid& grid, uint8_t navaid_type) {
  grid.SetRedraw(false);
  // Runs over the old column count, before SetCols changes it, and takes in row 0 and column 0;
  // the row numbers therefore have to be written again at the end.
  for (int row = 0; row < grid.Rows(); ++row)
    for (int col = 0; col < grid.Cols(); ++col)
      grid.SetTextMatrix(row, col, "");
  grid.SetCellFont("ARIAL", 9, false);
  grid.SetCols(kScatGridCols);
  for (int col = 0; col < kScatGridCols; ++col)
    grid.setColumnWidth(col, 0);
  if (const std::optional<std::string> format =
          ScatGridFormat(navaid_type, ScatGridFormatUse::Clear))
    grid.ApplyFormatString(*format);
  grid.SetFixedCols(1);
  grid.SetCurrentCell(1, 1);
  NumberScatGridRows(grid);
  grid.SetRedraw(true);
}

void NumberScatGridRows(platform::FlexGrid& grid) {
  for (int row = 1; row < grid.Rows(); ++row)
    grid.SetTextMatrix(row, 0, FormatWithPattern(row, "#0"));
}

std::vector<uint8_t> GetScatUseFlags(platform::FlexGrid& grid) {
  return ScatUseFlags(CellsOf(grid), grid.Rows());
}

uint8_t CountGridScatterers(platform::FlexGrid& grid) {
  const int row = grid.Row();
  const int col = grid.Col();
  grid.SetRedraw(false);
  const int count = CountListedScatterers(CellsOf(grid), grid.Rows());
  grid.SetRedraw(true);
  grid.SetCurrentCell(row, col);
  // Capped before the narrowing cast: a count of 300 would otherwise come back as 44.
  return static_cast<uint8_t>(std::min(count, 255));
}

void SetRefPointLabel(QLabel& label, int16_t intScatRefBits) {
  label.setText(QString::fromStdString(RefPointLabelText(intScatRefBits)));
}

} // namespace tessaly
