// The automatic titles of the approach plot: the first scatterer marked for use in the
// main window's scatterer grid (name, angle and offsets) and the array with its course
// width, for the localizer and glide-slope kinds.
#pragma once

#include <string>
#include <vector>

#include "common/shared_state.h"

namespace tessaly {

// The texts of a grid's cells, grid[row][column]; row 0 is the header row, and the row
// count (the grid's Rows) is grid.size().
using GridTexts = std::vector<std::vector<std::string>>;

// Writes `strPlotTitle1` and `strPlotTitle2` of the plot settings. Columns of the
// scatterer grid: 1 the use mark, 3 the name, 5 and 6 the X and Y offsets, 8 the angle.
// With the critical-area plot parameters window visible, title 1 is "Scatterer:" and the
// name, and the search also takes in the grid's last row (which lies one beyond the grid,
// so reaching it ends the search as any error does). VOR and TACAN scenarios get no
// titles. Any error (no marked row, a cell that is no number, an array code outside the
// catalogue) ends the work silently; a title written before stays.
void AutoPlotTitle(SharedState& state, const GridTexts& scatterer_grid,
                   bool crit_plot_params_visible);

} // namespace tessaly
