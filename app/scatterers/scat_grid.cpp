#include "scatterers/scat_grid.h"

#include <optional>

#include <QFont>
#include <QLabel>

#include "common/number_text.h"
#include "common/text_basics.h"
#include "platform/flex_grid.h"
#include "scatterers/scat_grid_layout.h"

namespace tessaly {
namespace {

constexpr int kScatGridRows = 151;
constexpr int kScatGridCols = 9;

} // namespace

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
  grid.setUpdatesEnabled(false);
  for (int row = 0; row < grid.Rows(); ++row)
    for (int col = 0; col < grid.Cols(); ++col)
      grid.SetTextMatrix(row, col, "");
  QFont font("ARIAL");
  font.setPointSize(9);
  font.setBold(false);
  grid.setFont(font);
  grid.SetCols(kScatGridCols);
  if (const std::optional<std::string> format =
          ScatGridFormat(navaid_type, ScatGridFormatUse::Clear))
    grid.ApplyFormatString(*format);
  grid.SetFixedCols(1);
  grid.SetCurrentCell(1, 1);
  for (int row = 1; row < grid.Rows(); ++row)
    grid.SetTextMatrix(row, 0, FormatWithPattern(row, "#0"));
  grid.setUpdatesEnabled(true);
}

std::vector<uint8_t> GetScatUseFlags(const platform::FlexGrid& grid) {
  std::vector<uint8_t> use(static_cast<std::size_t>(std::max(grid.Rows(), 1)), 0);
  for (int row = 1; row < grid.Rows() && !grid.TextMatrix(row, 3).empty(); ++row)
    use[static_cast<std::size_t>(row)] = UpperCase1252(grid.TextMatrix(row, 1)) == "X" ? 1 : 0;
  return use;
}

uint8_t CountGridScatterers(platform::FlexGrid& grid) {
  const int row = grid.Row();
  const int col = grid.Col();
  int count = 0;
  for (int r = 1;
       r < grid.Rows() && !grid.TextMatrix(r, 2).empty() && !grid.TextMatrix(r, 3).empty(); ++r)
    ++count;
  grid.SetCurrentCell(row, col);
  return static_cast<uint8_t>(std::min(count, 255));
}

void SetRefPointLabel(QLabel& label, int16_t intScatRefBits) {
  label.setText(QString::fromStdString(RefPointLabelText(intScatRefBits)));
}

} // namespace tessaly
