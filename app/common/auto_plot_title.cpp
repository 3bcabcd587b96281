/*
 * Builds the two plot titles from the scenario, the array catalogues and the texts of the
 * scatterer grid. AutoPlotTitle chooses the separator, then stores ScattererTitle's result before
 * it calls ArrayTitle, so an error in the second title leaves the first one already replaced. The
 * helpers report a bad row, column or missing mark by raising a run-time error, and the single
 * catch in AutoPlotTitle ends the work there.
 */
#include "common/auto_plot_title.h"

#include "common/number_helpers.h"
#include "common/number_text.h"
#include "common/run_time_error.h"
#include "common/text_basics.h"

namespace tessaly {
namespace {

constexpr int kUseColumn = 1;
constexpr int kNameColumn = 3;
constexpr int kXOffsetColumn = 5;
constexpr int kYOffsetColumn = 6;
constexpr int kAngleColumn = 8;

const std::string& Cell(const GridTexts& grid, std::size_t row, int column) {
  if (row >= grid.size() || column < 0 || static_cast<std::size_t>(column) >= grid[row].size())
    RaiseRunTimeError(kErrSubscriptOutOfRange);
  return grid[row][static_cast<std::size_t>(column)];
}

std::string CellAsFormattedSingle(const GridTexts& grid, std::size_t row, int column,
                                  const char* pattern) {
  return FormatWithPattern(ReadLocaleSingle(Cell(grid, row, column)), pattern);
}

std::size_t FirstMarkedRow(const GridTexts& grid, bool include_last_row) {
  // The bound is inclusive. With four rows the search ends at row 3, or at row 4 when
  // include_last_row is set, where Cell raises because the index equals the size.
  const std::size_t last = include_last_row ? grid.size() : grid.size() - 1;
  for (std::size_t row = 1; row <= last; ++row) {
    if (!Cell(grid, row, kUseColumn).empty())
      return row;
  }
  RaiseRunTimeError(kErrSubscriptOutOfRange);
}

std::string ScattererTitle(const GridTexts& grid, bool crit_plot_params_visible,
                           const std::string& separator) {
  const std::size_t row = FirstMarkedRow(grid, crit_plot_params_visible);
  const std::string name = TrimBlanks(Cell(grid, row, kNameColumn));
  // Returns before the angle and offsets are read, so cells that are no numbers do no harm in this
  // mode.
  if (crit_plot_params_visible)
    return "Scatterer:" + name;
  return name + "(" + CellAsFormattedSingle(grid, row, kAngleColumn, "####0.00") + ")" + separator +
         CellAsFormattedSingle(grid, row, kXOffsetColumn, "####0.00") + separator +
         CellAsFormattedSingle(grid, row, kYOffsetColumn, "####0.00");
}

std::string ArrayTitle(const SharedState& state, const std::string& separator) {
  const ScenarioRecord& scenario = state.udtScenario;
  const NameCatalogue& catalogue =
      IsLocalizerKind(scenario.NavaidType) ? state.strLocArrayList : state.strGsArrayList;
  std::string title = catalogue[scenario.ArrayCode].Trimmed() + separator +
                      "Wid:" + FormatWithPattern(scenario.CourseWidthDeg, "###0.00");
  if (scenario.NavaidType != kNavaidGlideSlope)
    title += separator + "CLR/CRS:" + FormatWithPattern(scenario.ClrCrsSeparation, "###0.00");
  return title;
}

} // namespace

void AutoPlotTitle(SharedState& state, const GridTexts& scatterer_grid,
                   bool crit_plot_params_visible) {
  const uint8_t kind = state.udtScenario.NavaidType;
  if (!IsLocalizerKind(kind) && kind != kNavaidGlideSlope)
    return;
  try {
    // With a decimal comma, a comma between the values would blur into the numbers, as in
    // 100,00,-250,25, so two blanks part them instead.
    const std::string separator = DecimalSymbol() != "." ? "  " : ",";
    // Must precede the search: on an empty grid, grid.size() - 1 in FirstMarkedRow would wrap
    // round to a huge row number.
    if (scatterer_grid.empty())
      RaiseRunTimeError(kErrSubscriptOutOfRange);
    state.udtPlotSettings.strPlotTitle1 =
        ScattererTitle(scatterer_grid, crit_plot_params_visible, separator);
    state.udtPlotSettings.strPlotTitle2 = ArrayTitle(state, separator);
  } catch (const RunTimeError&) {
    ProgramError().Clear();
  }
}

} // namespace tessaly
